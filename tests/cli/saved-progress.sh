#!/usr/bin/env bash
# wobblix --prefs FILE: a second copy on a file another copy holds stops an autoplay run
# (status 2, one line) and leaves the file alone; a read-only file is played from but never replaced.
# Usage: saved-progress.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: saved-progress.sh path/to/wobblix}"
source "$(dirname "$0")/../support/cli-check.sh"
dir="$(mktemp -d)"
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
prefs="$dir/prefs.db"
play() { timeout 60 "$wobblix" --headless --autoplay --map 0 --games 1 --prefs "$prefs" "$@"; }

play --coins 321 >/dev/null 2>&1 || fail "the first run failed"
balance() { sqlite3 "$prefs" "SELECT int_value FROM prefs WHERE key = 'COIN'"; }
before="$(balance)"

# Another copy holds the file: this script takes the lock the game takes (flock on prefs.db.lock).
exec 9>"$prefs.lock"
flock -n 9 || fail "could not take the lock for the test"
err="$(play 2>&1 >/dev/null 9>&-)"
status=$?
exec 9>&-
[ "$status" -eq 2 ] || fail "a second autoplay copy should exit with status 2, not $status"
grep -q "in use by another copy" <<<"$err" || fail "the second copy did not say why: $err"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "the second copy should say it in one line, not: $err"
[ "$(balance)" = "$before" ] || fail "the second copy changed the wallet: $(balance) after $before"

play >/dev/null 2>&1 || fail "once the other copy is gone the file is the game's again"
[ "$(balance)" -gt "$before" ] || fail "the game after the other copy saved nothing"

finish
