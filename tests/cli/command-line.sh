#!/usr/bin/env bash
# The wobblix command line as a player or a script meets it: exit statuses and what it prints.
# Usage: command-line.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: command-line.sh path/to/wobblix}"
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
source "$(dirname "$0")/../support/cli-check.sh"
passes=0

# expect STATUS LINES -- ARGS...   (LINES: how many lines stdout and stderr hold together; '*' any)
expect() {
  local status="$1" lines="$2"
  shift 3
  timeout 60 "$wobblix" "$@" >"$out" 2>"$err" </dev/null
  local got=$?
  local count
  count=$(cat "$out" "$err" | wc -l)
  if [ "$got" -ne "$status" ] || { [ "$lines" != "*" ] && [ "$count" -ne "$lines" ]; }; then
    fail "wobblix $* -> status $got (want $status), $count lines (want $lines):"
    sed 's/^/    /' "$out" "$err"
  else
    echo "ok: wobblix $* -> status $got"
    passes=$((passes + 1))
  fi
}

expect 2 1 -- --bogus
expect 2 1 -- --frames abc
expect 2 1 -- --frames
expect 2 1 -- --headless --frames -3
expect 2 1 -- --headless --frame-rate 0
expect 2 1 -- --headless extra-word
expect 0 '*' -- --headless --frames 120
expect 0 '*' -- --headless --frames 120 --frame-rate 30 --seed 7 --map 2
expect 0 '*' -- --help
expect 0 1 -- --version

# Numbers: one rule for every whole-number option (plain decimal digits in range), finite real
# numbers in range, no empty strings.
for args in "--at nan --screenshot $out.png" "--at 1e20 --screenshot $out.png" "--at -1 --screenshot $out.png" \
  "--frame-rate nan" "--frame-rate inf" "--autoplay --eject-at nan" "--autoplay --ratio 0x1p-1" \
  "--frames 0x10" "--seed 0x10" "--coins 0x10" "--map 0x1" "--coins -5" "--seed 18446744073709551616" \
  "--frames 1e3" "--autoplay --games 1.5"; do
  # shellcheck disable=SC2086
  expect 2 1 -- --headless $args
done
for option in --map --pose --ratio --prefs --scene --vehicle --screenshot --renderer; do
  expect 2 1 -- --headless --autoplay "$option" ""
done
line="$("$wobblix" --headless --screenshot "$out.png" --at -1 2>&1)"
[ "${#line}" -lt 120 ] || fail "the --at range line is long: $line"
grep -q "0 to 86400" <<<"$line" || fail "the --at line does not name the range: $line"

# A headless run must be told when to stop.
expect 2 1 -- --headless
expect 2 1 -- --headless --seed 3

# Scenes are named in any case; an unknown one lists them all.
expect 0 '*' -- --headless --frames 2 --scene home
expect 0 '*' -- --headless --frames 2 --scene MAIN
line="$("$wobblix" --headless --frames 2 --scene Nowhere 2>&1)"
for scene in Home Main Demo Vehicles; do
  grep -q "$scene" <<<"$line" || fail "the unknown-scene line does not list $scene: $line"
done

# No display: one line and status 1 at once, unless a video driver was chosen by hand.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$wobblix" --frames 2 >"$out" 2>"$err"
got=$?
if [ "$got" -ne 1 ] || ! grep -q "no display: set DISPLAY or use --headless" "$err" || [ "$(wc -l <"$err")" -ne 1 ]; then
  fail "without a display: status $got, said: $(cat "$err")"
fi
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 30 "$wobblix" --frames 2 >/dev/null 2>&1 ||
  fail "a video driver chosen by hand should run without a display"

# --prefs naming a directory: one line, status 2, nothing moved.
dir="$(mktemp -d)"
expect 2 1 -- --headless --frames 2 --prefs "$dir"
[ -d "$dir" ] && [ -z "$(ls -A "$dir")" ] && [ -z "$(ls -d "$dir".damaged* 2>/dev/null)" ] ||
  fail "--prefs on a directory moved or filled it"

# An unwritable screenshot path is refused before the game starts.
expect 2 1 -- --headless --screenshot /nonexistent-dir/shot.png
expect 2 1 -- --headless --screenshot "$dir"
chmod 500 "$dir"
if [ "$(id -u)" -ne 0 ]; then expect 2 1 -- --headless --screenshot "$dir/shot.png"; fi
chmod 700 "$dir"

# --at counts unscaled time: the start menu's intro runs in deep slow motion, yet 3 s arrive in
# 3 s of frames; headless and in a window, and with autoplay (in the game scene) the run ends after
# the shot.
for args in "--headless --scene Home" "--scene Home" "--headless --autoplay" "--autoplay"; do
  rm -f "$dir/shot.png"
  start=$(date +%s)
  # shellcheck disable=SC2086
  timeout 60 "$wobblix" $args --screenshot "$dir/shot.png" --at 3 >"$out" 2>"$err"
  got=$?
  took=$(($(date +%s) - start))
  if [ "$got" -ne 0 ] || [ ! -s "$dir/shot.png" ] || [ "$took" -gt 20 ]; then
    fail "wobblix $args --screenshot --at 3: status $got after ${took}s: $(cat "$err")"
  else
    echo "ok: wobblix $args --screenshot --at 3 -> saved in ${took}s"
    passes=$((passes + 1))
  fi
done
# The log: wobblix.log in the data folder (beside --prefs FILE when one is named); standard error stays quiet unless --verbose.
data="$(mktemp -d)"
XDG_DATA_HOME="$data" timeout 60 "$wobblix" --headless --autoplay >"$out" 2>"$err"
[ -s "$err" ] && fail "a quiet autoplay run wrote to standard error: $(head -3 "$err")"
[ "$(wc -l <"$data/wobblix/wobblix.log" 2>/dev/null || echo 0)" -gt 2 ] || fail "no log in $data/wobblix/wobblix.log"
XDG_DATA_HOME="$data" timeout 60 "$wobblix" --headless --autoplay --verbose >"$out" 2>"$err"
[ "$(wc -l <"$err")" -gt 2 ] || fail "--verbose did not copy the log to standard error"
# With --prefs elsewhere, the log goes beside that file, not into the data folder.
rm -f "$data/wobblix/wobblix.log"
XDG_DATA_HOME="$data" timeout 60 "$wobblix" --headless --autoplay --prefs "$data/elsewhere/p.db" >"$out" 2>"$err"
[ -s "$data/elsewhere/wobblix.log" ] || fail "no log beside --prefs $data/elsewhere/p.db"
[ -e "$data/wobblix/wobblix.log" ] && fail "the log went to the data folder although --prefs named another"
rm -rf "$data"

# --frame-stats: one JSON line on standard error at exit, beside the autoplay's own lines.
timeout 60 "$wobblix" --headless --autoplay --frame-stats >"$out" 2>"$err"
got=$?
stats="$(grep '"frames"' "$err")"
if [ "$got" -ne 0 ] || [ "$(wc -l <<<"$stats")" -ne 1 ] || [ "$(wc -l <"$out")" -ne 1 ] ||
  ! grep -Eq '^\{"frames": [1-9][0-9]*, "fps": [0-9.]+, "clock": "cpu", "p50Ms": [0-9.]+, "p90Ms": [0-9.]+, "p99Ms": [0-9.]+, "maxMs": [0-9.]+, "share": \{"physics": [0-9.]+, "logic": [0-9.]+, "interface": [0-9.]+, "drawing": [0-9.]+\}\}$' <<<"$stats"; then
  fail "--frame-stats: status $got, stderr: $(cat "$err")"
else
  echo "ok: --frame-stats -> $stats"
  passes=$((passes + 1))
fi

rm -rf "$dir" "$out.png"

# The one line names what was wrong.
line="$("$wobblix" --frames abc 2>&1)"
grep -q -- "--frames" <<<"$line" || fail "the --frames abc line does not name --frames: $line"
# Help lists every option.
help="$("$wobblix" --help 2>&1)"
for option in --headless --frames --frame-rate --seed --prefs --map --help; do
  grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
done
# ...with readable value names, not the parser's type tags.
grep -Eq '\b(TEXT|INT|UINT|FLOAT|WHOLE|NUMBER)\b' <<<"$help" && fail "--help shows type tags: $(grep -E '\b(TEXT|INT|UINT|FLOAT)\b' <<<"$help" | head -3)"
grep -q -- "--map N " <<<"$help" && grep -q -- "--prefs PATH " <<<"$help" || fail "--help does not name the values"

# A scene autoplay cannot play in, and a renderer the video library lacks: one line, status 2.
for args in "--scene Home --autoplay" "--scene Demo --autoplay" "--scene Main --autoplay --free-coins" \
  "--frames 2 --renderer bogus"; do
  # shellcheck disable=SC2086
  expect 2 1 -- --headless $args
done
line="$("$wobblix" --headless --frames 2 --renderer bogus 2>&1)"
grep -q "software" <<<"$line" || fail "the unknown-renderer line does not list the renderers: $line"
expect 0 '*' -- --headless --frames 2 --renderer software

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
