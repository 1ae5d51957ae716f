#!/usr/bin/env bash
# Fifteen minutes of autopilot play without advertisement rewards: after its first
# capture the autopilot buys the cheapest weapon, later an ally, and goes on capturing.
# The purchases are stored, reported and end the tutorial, and the first-weapon line is
# heard once. A second run hands the weapon back and brings the ally back, buying nothing.
set -euo pipefail
turf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

play() { "$turf" --headless --autopilot --frames "$1" --fixed-dt 0.02 --seed 3 --data-dir "$work" --ads no-fill 2>&1; }
stored() { "$turf" --data-dir "$work" --dump-store | sed -n "s/.*\"key\": \"$1\".*\"value\": \\(.*\\)}/\\1/p"; }

log="$(play 45100)" # 2 s of start-up, then 15 minutes of Play
grep '^autopilot: \(opening\|buying\|closing\)\|^shop: bought' <<<"$log"
bought="$(sed -n 's/^autopilot: buying \(.*\) for .*/\1/p' <<<"$log")"
[ "$(head -n 2 <<<"$bought")" = $'Pipe\nan ally' ] || fail "bought, in order: $bought (the cheapest weapon, then an ally)"
grep -q '^HoodIsCathched, whatCount, 2' <<<"$log" || fail "the autopilot stopped capturing after shopping"
[ "$(stored ItemBuyedPipe)" = 1 ] || fail "the pipe is not stored"
[ "$(stored AlliasBuyed)" -ge 1 ] || fail "no ally stored"
[ "$(stored TutorialDone)" = 1 ] || fail "the tutorial did not end"
reports="$(python3 -c '
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["event"] == "Item_buyed":
        print(e["params"]["whatItem"])' "$work/analytics.jsonl")"
[ "$(head -n 2 <<<"$reports")" = $'Pipe\nAlias' ] || fail "purchase reports: $reports"

allies="$(stored AlliasBuyed)"
again="$(play 300)"
grep -q '^shop: Pipe owned, back in the inventory' <<<"$again" || fail "the pipe was not handed back"
grep -q "^shop: $allies owned allies back beside the player" <<<"$again" || fail "the allies did not come back"
! grep -q '^autopilot: buying' <<<"$again" || fail "the second run bought again"
[ "$(grep -c '^voice: the FirstWeaponBuy line' <<<"$log"$'\n'"$again")" = 1 ] ||
    fail "the first-weapon line was not heard exactly once"
echo "1 passed, 0 failed"
