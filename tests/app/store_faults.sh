#!/usr/bin/env bash
# What the game does with saves it cannot use as they are: a damaged store is mended
# and the player told; a store that cannot be written is played on and the player told
# once; a store another copy of the game holds stops the second copy; an analytics file
# that cannot be written does not stop the game; --dump-store refuses what it cannot read.
set -uo pipefail
turf="$1"
top="$(mktemp -d)"
chmod 755 "$top" # the read-only cases run as an ordinary user
trap 'chmod -R u+w "$top"; rm -rf "$top"' EXIT
passed=0
failed=0
check() { # check DESCRIPTION CONDITION-STATUS
    if [ "$2" = 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1"; fi
}
# File permissions do not bind the superuser; such runs play as nobody instead.
as_player=()
if [ "$(id -u)" = 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
play() { # play DIR [ARGS...]: a short headless run; its log in DIR.log, exit code returned
    local dir="$1"
    shift
    timeout 120 "$@" "$turf" --headless --frames 20 --fixed-dt 0.02 --data-dir "$dir" >"$dir.log" 2>&1
}
fresh() { # a save folder with a store holding one capture
    local dir="$top/$1"
    mkdir -p "$dir"
    play "$dir" && "$turf" --dump-store --data-dir "$dir" >/dev/null
    echo "$dir"
}

# A file of another kind under the store's name: moved aside, the game plays on, told.
dir="$top/not-a-store"
mkdir -p "$dir"
printf 'Money=250\n%4000s\n' "" >"$dir/store.sqlite"
"$turf" --dump-store --data-dir "$dir" >/dev/null 2>"$dir.dump"
check "--dump-store of a damaged store exits 2 with the reason" $([ $? = 2 ] && grep -q "damaged" "$dir.dump"; echo $?)
play "$dir"
check "a damaged store does not stop the game" $?
check "the player is told the save was damaged" $(grep -q "Your save was damaged and nothing could be read from it; a copy is kept in $dir/store.sqlite.damaged-" "$dir.log"; echo $?)
check "the damaged file is kept" $(ls "$dir"/store.sqlite.damaged-* >/dev/null 2>&1; echo $?)
"$turf" --dump-store --data-dir "$dir" >/dev/null
check "the mended store reads back" $?

# Something that cannot be read at all under the store's name.
dir="$top/unreadable"
mkdir -p "$dir/store.sqlite"
"$turf" --dump-store --data-dir "$dir" >/dev/null 2>"$dir.dump"
check "--dump-store of an unreadable store exits 2" $([ $? = 2 ] && grep -q "error: .*store.sqlite" "$dir.dump"; echo $?)

# A second copy of the game on the same saves.
dir="$(fresh second-copy)"
"$turf" --headless --frames 100000 --fixed-dt 0.02 --data-dir "$dir" >"$dir.first.log" 2>&1 &
first=$!
for _ in $(seq 100); do grep -q "loaded" "$dir.first.log" 2>/dev/null && break; sleep 0.1; done
timeout 60 "$turf" --headless --frames 5 --data-dir "$dir" >/dev/null 2>"$dir.second.log"
code=$?
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
check "a second copy on the same saves exits 2 saying why" $([ "$code" = 2 ] && grep -q "in use by another copy of the game" "$dir.second.log"; echo $?)

# A store file that cannot be written, in a folder that can: played on, told once.
dir="$(fresh read-only)"
chmod 444 "$dir/store.sqlite" "$dir/analytics.jsonl"
chmod 777 "$dir"
play "$dir" "${as_player[@]}"
check "a read-only store does not stop the game" $?
check "the player is told once that progress cannot be saved" $([ "$(grep -c "Progress cannot be saved: " "$dir.log")" = 1 ]; echo $?)
check "a read-only analytics file is warned about and left alone" $(grep -q "goes on without analytics" "$dir.log"; echo $?)

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
