#!/usr/bin/env bash
# A run without --scene starts in the start-up scene, reports it, shows the loading
# screen and is in "Play" two seconds later, not before.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() { "$turf" --headless --frames "$1" --fixed-dt 0.02 --data-dir "$data" 2>&1; }

early="$(run 95)"
grep -q '^scene Startup loaded' <<<"$early" || fail "the first scene is not Startup"
grep -q '^AdInitSceneLoaded' <<<"$early" || fail "AdInitSceneLoaded was not reported"
! grep -q '^scene Play loaded' <<<"$early" || fail "Play came before 2 s"
grep -q '"event": "AdInitSceneLoaded"' "$data/analytics.jsonl" || fail "analytics.jsonl lacks AdInitSceneLoaded"

late="$(run 200)"
echo "$late"
grep -q '^scene Play loaded' <<<"$late" || fail "not in Play at 2 s"
echo "1 passed, 0 failed"
