#!/usr/bin/env bash
# Offline income over runs on one save folder, the wall clock moved with --clock-offset:
# a span is paid once, at hoodPayoutValue 10 per 10 minutes; a stored time that is not a
# date-time pays nothing and is replaced.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() { "$turf" --headless --scene Play --frames 30 --fixed-dt 0.02 --data-dir "$data" "$@" 2>&1; }
stored() { "$turf" --data-dir "$data" --dump-store | sed -n "s/.*\"key\": \"$1\".*\"value\": \(.*\)}/\1/p"; }

run >/dev/null
[ "$(stored Money)" = "100.0" ] || fail "a first run should hold only the start money, not $(stored Money)"
log="$(run --clock-offset 90m)"
grep -q '^90Minutes' <<<"$log" || fail "90 minutes later the log should say 90Minutes"
[ "$(stored Money)" = "190.0" ] || fail "90 minutes should pay 90, the store holds $(stored Money)"
run --clock-offset 90m >/dev/null
[ "$(stored Money)" = "190.0" ] || fail "the same span was paid again: $(stored Money)"

python3 - "$data/store.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO entries (key, type, value) VALUES ('LastCatchedHoodTime', 'string', 'last tuesday')")
db.commit()
PY
log="$(run --clock-offset 3d)"
grep -q 'LastCatchedHoodTime.*last tuesday' <<<"$log" || fail "the unreadable time was not reported"
grep -q '^0Minutes' <<<"$log" || fail "an unreadable time should count as now"
[ "$(stored Money)" = "190.0" ] || fail "an unreadable time paid $(stored Money)"
[[ "$(stored LastCatchedHoodTime)" =~ ^\"[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}Z\"$ ]] ||
    fail "the unreadable time was not replaced: $(stored LastCatchedHoodTime)"
echo "1 passed, 0 failed"
