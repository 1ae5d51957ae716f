#!/usr/bin/env bash
# Two headless runs of CaptureTest with one save directory: the first captures exactly
# one hood; the second restores it before the first frame and captures nothing new.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() { "$turf" --headless --scene CaptureTest --frames 1000 --fixed-dt 0.02 --data-dir "$data" 2>&1; }

first="$(run)"
echo "$first"
[ "$(grep -c 'HoodIsCathched, whatCount, 1' <<<"$first")" = 1 ] || fail "first run did not report one capture"
[ "$(grep -c 'HoodIsCathched' <<<"$first")" = 1 ] || fail "first run captured more than one hood"
grep -q '"event": "HoodIsCathched", "params": {"whatCount": "1"}' "$data/analytics.jsonl" ||
    fail "analytics.jsonl lacks the capture"
store="$("$turf" --data-dir "$data" --dump-store)"
echo "$store"
grep -q '{"key": "CatchedHoodDocks", "type": "int", "value": 1}' <<<"$store" || fail "capture not stored"
grep -q '{"key": "CathchedHoodCounter", "type": "int", "value": 1}' <<<"$store" || fail "counter not 1"

second="$(run)"
echo "$second"
[ "$(grep -c 'HoodIsCathched' <<<"$second")" = 1 ] || fail "second run should only re-report the restored hood"
grep -q 'HoodIsCathched, whatCount, 2' <<<"$second" || fail "restore did not count again"
store="$("$turf" --data-dir "$data" --dump-store)"
grep -q '{"key": "CathchedHoodCounter", "type": "int", "value": 2}' <<<"$store" || fail "counter not 2"
[ "$(grep -c "\"key\": \"CatchedHood" <<<"$store")" = 1 ] || fail "a second hood was stored"
echo "1 passed, 0 failed"
