#!/usr/bin/env bash
# wobblix --scene Home --autoplay --claim-gift / --free-coins against a local time server with a
# throwaway certificate authority: the claim prints "claimed" then "revealed" and exits 0, a
# second claim the same day and an untrusted server print "unavailable" and exit 1; --coins C
# on a fresh store starts the wallet at C. Usage: menu-autoplay.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: menu-autoplay.sh path/to/wobblix}"
timeserver="$(dirname "$wobblix")/tools/timeserver/wobblix-timeserver"
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$(dirname "$0")/../support/cli-check.sh"
work="$(mktemp -d)"
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT

bash "$here/scripts/timeserver-cert" "$work/certs" || fail "no certificates were made"
[ "$(stat -c %a "$work/certs/server.key")" = 600 ] || fail "the server key is readable by others"
[ -e "$work/certs/ca.key" ] && fail "the authority's key was kept"
"$timeserver" --port 0 --cert "$work/certs/server.pem" --key "$work/certs/server.key" >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 50); do grep -q timespan.php "$work/server.out" && break; sleep 0.1; done
url="$(sed -n 's/^wobblix-timeserver: \(.*\)timespan\.php$/\1/p' "$work/server.out")"
[ -n "$url" ] || fail "the time server named no address: $(cat "$work/server.out")"

claim() { timeout 60 "$wobblix" --headless --scene Home --autoplay --time-server "$url" "$@" 2>"$work/stderr"; }
out="$(claim --claim-gift --ca-file "$work/certs/ca.pem" --prefs "$work/a.db")"
status=$?
[ $status -eq 0 ] || fail "the claim exited with $status: $out"
grep -qx '{"event": "claimed", "coinBalance": 500}' <<<"$(head -1 <<<"$out")" || fail "no claimed line: $out"
grep -Eqx '\{"event": "revealed", "reward": [0-9]+, "coinBalance": [0-9]+, "revealSeconds": [0-9.]+, "giftLabel": "WAIT"\}' \
  <<<"$(sed -n 2p <<<"$out")" || fail "no revealed line: $out"
seconds="$(grep -Eo '"revealSeconds": [0-9.]+' <<<"$out" | grep -Eo '[0-9.]+$')"
awk -v s="$seconds" 'BEGIN { exit !(s >= 4 && s <= 6) }' || fail "the reveal took $seconds s"
grep -q "Could not resolve host" "$work/stderr" && fail "the time server's host did not resolve"

out="$(claim --claim-gift --ca-file "$work/certs/ca.pem" --prefs "$work/a.db")"
[ $? -eq 1 ] || fail "a second claim the same day should exit 1"
grep -qx '{"event": "unavailable", "reason": "not due"}' <<<"$out" || fail "second claim: $out"

out="$(claim --claim-gift --prefs "$work/b.db")"
[ $? -eq 1 ] || fail "a claim from an untrusted server should exit 1"
grep -qx '{"event": "unavailable", "reason": "offline"}' <<<"$out" || fail "untrusted server: $out"

out="$(claim --free-coins)"
[ $? -eq 0 ] || fail "the free coins exited non-zero: $out"
grep -Eq '"event": "revealed", "reward": (5|10|15|20),' <<<"$out" || fail "no free-coins reward: $out"

"$wobblix" --headless --frames 5 --coins 123 --prefs "$work/c.db" >/dev/null 2>&1 || fail "--coins run failed"
[ "$(sqlite3 "$work/c.db" "SELECT int_value FROM prefs WHERE key = 'COIN'" 2>/dev/null || true)" = 123 ] ||
  fail "--coins 123 with the menu on a fresh store left $(sqlite3 "$work/c.db" 'SELECT * FROM prefs' 2>&1)"

"$wobblix" --headless --time-server http://127.0.0.1:1/ --frames 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "--time-server without https should exit 2"

finish
