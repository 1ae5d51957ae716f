#!/usr/bin/env bash
# Progress survives the game being killed at any moment: the autopilot plays the city
# and is killed (SIGKILL) at ten random moments, after a random number of captures (or
# 30 s of waiting for them, should the autopilot be held up) and
# a random extra wait. After each kill the store must pass SQLite's full integrity check
# (--dump-store runs it) and hold every capture the log showed before the kill. Every
# other round goes on with the save the previous round was killed in.
set -uo pipefail
turf="$1"
top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
RANDOM="${KILL_TEST_SEED:-$$}"
fail() { echo "FAIL: $*"; exit 1; }
captures() { grep -o '^autopilot: .* captured (' "$1" | sed 's/^autopilot: //; s/ captured ($//'; }

total=0
for round in $(seq 10); do
    if [ $((round % 2)) = 1 ]; then
        save="$top/save$round"
        : >"$top/logged$round"
        logged="$top/logged$round"
    fi
    log="$top/round$round.log"
    wanted=$((RANDOM % 4))
    extra="0.$((RANDOM % 10))"
    "$turf" --headless --autopilot --frames 1000000 --fixed-dt 0.02 --seed "$round" --data-dir "$save" \
        >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1500); do
        [ "$(captures "$log" | grep -c '')" -ge "$wanted" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    sleep "$extra"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    captures "$log" >>"$logged"
    dump="$("$turf" --dump-store --data-dir "$save" 2>&1)" ||
        fail "round $round: the store fails its check after the kill: $dump"
    while read -r hood; do
        grep -q "\"key\": \"CatchedHood$hood\", \"type\": \"int\", \"value\": 1" <<<"$dump" ||
            fail "round $round: $hood was captured before the kill but is not in the store"
    done <"$logged"
    echo "round $round: killed after $(captures "$log" | grep -c '') captures (waited for $wanted, then ${extra}s); the save holds $(grep -c '"key": "CatchedHood' <<<"$dump") captured hoods"
    total=$((total + $(captures "$log" | grep -c '')))
done
[ "$total" -gt 0 ] || fail "no round captured a hood before it was killed"
echo "1 passed, 0 failed"
