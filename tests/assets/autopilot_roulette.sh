#!/usr/bin/env bash
# The autopilot plays from the start-up scene past its first capture and through the
# roulettes that follow. With advertisements ready it takes the reward each time: the
# wallet grows by the multiplied amounts and analytics tell each reward in order. With
# no advertisements it gets the base amount through the exit, and no interstitial counts.
set -euo pipefail
turf="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($mode): $*"; exit 1; }

play() {
    mkdir -p "$work/$1"
    "$turf" --headless --autopilot --frames 6500 --fixed-dt 0.02 --seed 1 --data-dir "$work/$1" --ads "$1" 2>&1
}
money() { "$turf" --data-dir "$work/$1" --dump-store | sed -n 's/.*"key": "Money".*"value": \(.*\)}/\1/p'; }
# The analytics events of the money loop, one per line: event and parameter value.
loop_events() {
    python3 -c '
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["event"] in ("Reward", "RouletteEnded", "Rewarded", "InterstitialAndRewarded", "Interstitial"):
        print(e["event"], *e["params"].values())' "$work/$1/analytics.jsonl"
}
total() { awk '{ s += $1 } END { print s + 100 }'; } # the start money plus each payment
# What the tutorial paid for captures and what the shop took, as one signed amount per line.
others() {
    sed -n -e 's/^tutorial: \(.*\) paid for the capture$/\1/p' -e 's/^shop: bought .* for \(.*\), the wallet.*$/-\1/p' <<<"$1"
}

mode=ready
log="$(play ready)"
grep '^autopilot: \(roulette\|pressed\|no reward\)' <<<"$log"
grep -q 'HoodIsCathched, whatCount, 1' <<<"$log" || fail "no hood captured"
grep -q '^autopilot: roulette open, base amount [1-9][0-9]' <<<"$log" || fail "no roulette after the capture"
rewards="$(sed -n 's/^autopilot: pressed the reward button at x[0-9]* (\(.*\))$/\1/p' <<<"$log")"
[ "$(wc -l <<<"$rewards")" -ge 2 ] || fail "fewer than two rewards taken"
expected="$(total <<<"$rewards"$'\n'"$(others "$log")")"
[ "$(money ready)" = "$expected.0" ] || fail "the wallet holds $(money ready), not $expected"
events="$(loop_events ready)"
count="$(wc -l <<<"$rewards")"
want="$(for i in $(seq "$count"); do
    printf 'Reward MoneyFromRulette\nRouletteEnded Reward\nRewarded %s\nInterstitialAndRewarded %s\n' "$i" "$i"
done)"
[ "$events" = "$want" ] || fail "analytics in the wrong order:
$events"

mode=no-fill
log="$(play no-fill)"
grep '^autopilot: \(roulette\|pressed\|no reward\)' <<<"$log"
bases="$(sed -n 's/^autopilot: roulette open, base amount \(.*\)$/\1/p' <<<"$log")"
[ "$(wc -l <<<"$bases")" -ge 2 ] || fail "fewer than two roulettes"
# The last roulette may still be open when the run ends.
paid="$(grep -c '^RouletteEnded, How, Inter' <<<"$log")"
expected="$( (head -n "$paid" <<<"$bases"; others "$log") | total)"
[ "$(money no-fill)" = "$expected.0" ] || fail "the wallet holds $(money no-fill), not $expected"
! grep -q 'Interstitial\|Reward' <<<"$(loop_events no-fill | grep -v '^RouletteEnded Inter$')" ||
    fail "an advertisement was counted without a fill"
echo "1 passed, 0 failed"
