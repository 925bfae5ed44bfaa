#!/usr/bin/env bash
# A game on every map, doubled, and one on a vehicle: each ends with one well-formed line and
# status 0. In the asan build this is the sanitizers' tour of every map's content.
# Usage: autoplay-every-map.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: autoplay-every-map.sh path/to/wobblix}"
source "$(dirname "$0")/../support/cli-check.sh"
here="$(cd "$(dirname "$0")/../.." && pwd)"
maps="$(grep -o '"maps/[^"]*"' "$here/content/maps.json" | wc -l)"
play() {
  local out
  out="$(timeout 600 "$wobblix" --headless --autoplay --games 1 --double-coins "$@" 2>/tmp/autoplay-every-map.$$.$1$2.err)"
  local status=$?
  grep -qE 'runtime error|Sanitizer' /tmp/autoplay-every-map.$$.$1$2.err && status=99
  if [ "$status" -ne 0 ] || ! grep -q '"scored": ' <<<"$out"; then
    echo "FAIL: $* ended with status $status: $(tail -5 /tmp/autoplay-every-map.$$.$1$2.err)"
    rm -f /tmp/autoplay-every-map.$$.$1$2.err
    return 1
  fi
  rm -f /tmp/autoplay-every-map.$$.$1$2.err
  echo "ok: $*"
}
pids=()
for ((m = 0; m < maps; m++)); do
  play --map "$m" &
  pids+=($!)
  if [ ${#pids[@]} -ge 3 ]; then
    wait "${pids[0]}" || failures=$((failures + 1))
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || failures=$((failures + 1)); done
play --map 0 --vehicle "JEEP SUVS" --coins 5000 --eject-at 1 || failures=$((failures + 1))

finish
