#!/usr/bin/env bash
# With the four hoods round the start already taken, the next is over 100 m away: the
# autopilot gets into the car, drives most of the way, gets out, walks in and captures it.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is not installed (scripts/setup.sh installs it)"; exit 0; }

"$turf" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1
for hood in Docks Market Foundry "Old Town"; do
    sqlite3 "$data/store.sqlite" "INSERT INTO entries VALUES ('CatchedHood$hood', 'int', 1);"
done
log="$("$turf" --headless --autopilot --frames 10000 --fixed-dt 0.02 --seed 3 --data-dir "$data" 2>&1)"
grep '^autopilot:' <<<"$log" | head -20
grep -q '^autopilot: getting into the car' <<<"$log" || fail "never got into the car"
driven="$(sed -n 's/^autopilot: out of the car after \([0-9]*\) m of driving.*/\1/p' <<<"$log" | head -1)"
[ -n "$driven" ] || fail "never got out of the car"
[ "$driven" -ge 40 ] || fail "drove only $driven m"
grep -q 'HoodIsCathched, whatCount, 1' <<<"$log" || fail "no hood captured after the drive"
! grep -qE '^autopilot: (Docks|Market|Foundry|Old Town) captured' <<<"$log" || fail "a stored hood narrated as this run's capture"
grep -q '"event": "HoodIsCathched"' "$data/analytics.jsonl" || fail "analytics.jsonl lacks the capture"
store="$("$turf" --data-dir "$data" --dump-store)"
target="$(sed -n 's/^autopilot: driving to \(.*\)$/\1/p' <<<"$log" | head -1)"
grep -q "\"key\": \"CatchedHood$target\"" <<<"$store" || fail "the store lacks $target, the hood driven to"
# The four stored ones and the one driven to; the run may take more after it.
[ "$(grep -c '"key": "CatchedHood' <<<"$store")" -ge 5 ] || fail "the store holds fewer than five captured hoods"
echo "1 passed, 0 failed"
