#!/usr/bin/env bash
# The autopilot plays "Play" headless for up to 100 seconds of game time; it must have
# captured a hood, stored it and reported it.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

log="$("$turf" --headless --autopilot --frames 5000 --fixed-dt 0.02 --seed 1 --data-dir "$data" 2>&1)"
grep '^autopilot:' <<<"$log" | head -20
grep -q 'HoodIsCathched, whatCount, 1' <<<"$log" || fail "no hood captured"
grep -q '"event": "HoodIsCathched"' "$data/analytics.jsonl" || fail "analytics.jsonl lacks the capture"
store="$("$turf" --data-dir "$data" --dump-store)"
echo "$store"
grep -q '"key": "CatchedHood' <<<"$store" || fail "no hood stored"
grep -q '"key": "CathchedHoodCounter", "type": "int"' <<<"$store" || fail "no capture counter"
grep -q '"key": "SpawnVoice", "type": "int", "value": 1' <<<"$store" || fail "greeting not marked as played"
echo "1 passed, 0 failed"
