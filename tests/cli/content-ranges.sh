#!/usr/bin/env bash
# Numbers in content files that the world cannot hold stop the game with the file, the field
# and the range (status 2) instead of an assertion, a hang or running out of memory.
# Usage: content-ranges.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: content-ranges.sh path/to/wobblix}"
source "$(dirname "$0")/../support/cli-check.sh"
here="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# file, then a Python expression that changes the document d, then what the message must name.
cases=(
  "maps/stairs.json|d['blocks'][0]['size'][1] = 2e7|stairs.json: blocks[0].size"
  "maps/stairs.json|d['blocks'][1]['pos'][0] = 1e308|stairs.json: blocks[1].pos"
  "maps/stairs.json|d['blocks'][1]['pos'][1] = -2**31|stairs.json: blocks[1].pos"
  "tuning.json|d['physics']['velocityIterations'] = 99999999|tuning.json: physics.velocityIterations"
  "dummy.json|d['parts'][0]['mass'] = -2**31|dummy.json: parts[0].mass"
  "hazards/hazards.json|d['meteor']['diameter'] = 2**31|hazards.json: meteor.diameter"
)
# The changed content sits beside a copy of the game, where the game looks for it first.
mkdir -p "$dir/bin"
cp "$wobblix" "$dir/bin/wobblix"
for c in "${cases[@]}"; do
  IFS='|' read -r file change field <<<"$c"
  rm -rf "$dir/content" "$dir/bin/content"
  cp -r "$here/content" "$dir/content"
  python3 -c "
import json, sys
p = sys.argv[1]
d = json.load(open(p))
$change
json.dump(d, open(p, 'w'))" "$dir/content/$file" || { fail "could not change $file"; continue; }
  cp -r "$dir/content" "$dir/bin/content"
  err="$(timeout 60 "$dir/bin/wobblix" --headless --autoplay --map 0 --games 1 2>&1 >/dev/null)"
  status=$?
  [ "$status" -eq 2 ] || fail "$change: status $status, not 2"
  grep -qF "content error: " <<<"$err" && grep -qF "$field" <<<"$err" && grep -q "expected a .*number from" <<<"$err" ||
    fail "$change: the message does not name $field and its range: $err"
  echo "ok: $field ($(grep -m1 'content error' <<<"$err"))"
done

finish
