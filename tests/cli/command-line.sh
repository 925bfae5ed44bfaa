#!/usr/bin/env bash
# The wobblix command line as a player or a script meets it: exit statuses and what it prints.
# Usage: command-line.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: command-line.sh path/to/wobblix}"
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
failures=0
passes=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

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

# The one line names what was wrong.
line="$("$wobblix" --frames abc 2>&1)"
grep -q -- "--frames" <<<"$line" || fail "the --frames abc line does not name --frames: $line"
# Help lists every option.
help="$("$wobblix" --help 2>&1)"
for option in --headless --frames --frame-rate --seed --prefs --map --help; do
  grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
