#!/usr/bin/env bash
# wobblix --autoplay --double-coins: each scored game is doubled through the rewarded
# advertisement, the lines carry the mission, achievements and sign-in, and equal runs print
# equal lines. Usage: double-coins.sh path/to/wobblix
set -uo pipefail
wobblix="${1:?usage: double-coins.sh path/to/wobblix}"
source "$(dirname "$0")/../support/cli-check.sh"

"$wobblix" --double-coins >/dev/null 2>&1
[ $? -eq 2 ] || fail "--double-coins without --autoplay should exit with status 2"

run() { timeout 60 "$wobblix" --headless --autoplay --map 0 --games 2 --double-coins 2>/dev/null; }
first="$(run)" || fail "the autoplay run failed"
second="$(run)"
[ "$(wc -l <<<"$first")" -eq 2 ] || fail "want two lines, got: $first"
while read -r line; do
  grep -q '"doubled": true' <<<"$line" || fail "a game was not doubled: $line"
  grep -Eq '"mission": \{"kind": "(bones|flips|air)", "target": [0-9]+, "progress": [0-9]+, "completed": (true|false), "reward": [0-9]+, "description": "[^"]+"\}' <<<"$line" ||
    fail "no mission in: $line"
  grep -Eq '"achievements": \[[^]]*\], "signedIn": (true|false)' <<<"$line" || fail "no achievements or signedIn in: $line"
  earned=$(grep -Eo '"coinsEarned": [0-9]+' <<<"$line" | grep -Eo '[0-9]+$')
  balance=$(grep -Eo '"coinBalance": [0-9]+' <<<"$line" | grep -Eo '[0-9]+$')
  [ "$earned" -gt 0 ] || fail "no coins earned: $line"
  echo "ok: earned $earned, balance $balance"
done <<<"$first"
# The first game starts from an empty store: its balance is the doubled coins.
balance1=$(head -1 <<<"$first" | grep -Eo '"coinBalance": [0-9]+' | grep -Eo '[0-9]+$')
earned1=$(head -1 <<<"$first" | grep -Eo '"coinsEarned": [0-9]+' | grep -Eo '[0-9]+$')
[ "$balance1" -eq $((2 * earned1)) ] || fail "first balance $balance1 is not twice $earned1"
strip() { sed 's/"wallSeconds": [0-9.]*//' <<<"$1"; }
[ "$(strip "$first")" = "$(strip "$second")" ] || fail "equal runs printed different lines"

finish
