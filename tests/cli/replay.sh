#!/usr/bin/env bash
# wobblix --record and --verify-replay: an autoplay game's replay verifies with the autoplay's
# total (exit 0); --games writes one file a game; cut, damaged and foreign files are refused
# with one line and status 2. Usage: replay.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: replay.sh path/to/wobblix}"
source "$(dirname "$0")/../support/cli-check.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

line="$(timeout 120 "$wobblix" --headless --autoplay --map 2 --coins 6000 --vehicle "JEEP BOMBS" --record "$dir/R.wbx" 2>/dev/null)" ||
  fail "the recorded autoplay failed"
total=$(grep -Eo '"total": [0-9]+' <<<"$line" | grep -Eo '[0-9]+$')
[ -s "$dir/R.wbx" ] || fail "no replay written"
verdict="$(timeout 120 "$wobblix" --verify-replay "$dir/R.wbx" 2>/dev/null)"
status=$?
[ "$status" -eq 0 ] || fail "verification exited with $status: $verdict"
[ "$verdict" = "{\"match\": true, \"total\": $total, \"recordedTotal\": $total, \"firstDivergenceSeconds\": null}" ] ||
  fail "unexpected verdict: $verdict (autoplay total $total)"

timeout 120 "$wobblix" --headless --autoplay --map 0 --games 2 --record "$dir/G.wbx" >/dev/null 2>&1 || fail "two recorded games failed"
[ -s "$dir/G-1.wbx" ] && [ -s "$dir/G-2.wbx" ] || fail "want G-1.wbx and G-2.wbx: $(ls "$dir")"
timeout 120 "$wobblix" --verify-replay "$dir/G-2.wbx" >/dev/null 2>&1 || fail "the second game does not verify"

timeout 120 "$wobblix" --replay "$dir/R.wbx" --export "$dir/crash.gif" --speed 0.5 --to 1 --width 320 2>"$dir/export.err" ||
  fail "the export failed: $(cat "$dir/export.err")"
[ "$(head -c 6 "$dir/crash.gif")" = "GIF89a" ] || fail "crash.gif is not a GIF"
grep -q "exported .*crash.gif: 40 pictures" "$dir/export.err" || fail "no closing line for 40 pictures: $(tail -c 200 "$dir/export.err")"
timeout 60 "$wobblix" --replay "$dir/R.wbx" --headless >/dev/null 2>&1 || fail "the viewer does not run headless"

size=$(stat -c %s "$dir/R.wbx")
head -c $((size / 2)) "$dir/R.wbx" >"$dir/cut.wbx"
printf 'not a replay at all' >"$dir/foreign.wbx"
cp "$dir/R.wbx" "$dir/damaged.wbx"
printf '\x00\x00\x00\x00' | dd of="$dir/damaged.wbx" bs=1 seek=40 conv=notrunc status=none
for bad in cut foreign damaged missing; do
  err="$("$wobblix" --replay "$dir/$bad.wbx" --headless 2>&1 >/dev/null)"
  [ $? -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] || fail "--replay of the $bad file: want one line and status 2, got: $err"
  err="$("$wobblix" --verify-replay "$dir/$bad.wbx" 2>&1 >/dev/null)"
  status=$?
  [ "$status" -eq 2 ] || fail "$bad file: status $status, want 2"
  [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q "replay" <<<"$err" || fail "$bad file: want one line, got: $err"
  echo "ok: $bad: $err"
done
"$wobblix" --record "$dir/x.wbx" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--record without --autoplay should exit with status 2"
for command in --replay --verify-replay; do
  timeout 20 "$wobblix" "$command" "$dir/R.wbx" --screenshot "$dir/shot.png" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "$command with --screenshot should be refused with status 2, not left running"
done

finish
