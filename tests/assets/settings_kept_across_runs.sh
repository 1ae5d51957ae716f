#!/usr/bin/env bash
# Two headless runs of "Play" with one save folder, tapping through the settings with
# scripted input as a player would. The first run lowers the music, switches shaking
# off, picks high shadows and a full-size 3D view, and drags the PUNCH button in the
# layout mode; the store must hold all five. The second run lowers the music and the 3D
# view once more and drags PUNCH from where the first run left it: these only work if
# the first run's values came back.
# At 1280x720 one reference unit is 2/3 of a pixel; y is from the top.
set -euo pipefail
turf="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

add() { awk "BEGIN { print $1 + $2 }"; }
tap() { # t x y
    printf '{"t": %s, "kind": "pointer-down", "id": 0, "x": %s, "y": %s}\n' "$1" "$2" "$3"
    printf '{"t": %s, "kind": "pointer-up", "id": 0, "x": %s, "y": %s}\n' "$(add "$1" 0.1)" "$2" "$3"
}
drag() { # t x y dx
    printf '{"t": %s, "kind": "pointer-down", "id": 0, "x": %s, "y": %s}\n' "$1" "$2" "$3"
    printf '{"t": %s, "kind": "pointer-move", "id": 0, "x": %s, "y": %s}\n' "$(add "$1" 0.1)" \
        "$(add "$2" "$(($4 / 2))")" "$3"
    printf '{"t": %s, "kind": "pointer-move", "id": 0, "x": %s, "y": %s}\n' "$(add "$1" 0.2)" \
        "$(add "$2" "$4")" "$3"
    printf '{"t": %s, "kind": "pointer-up", "id": 0, "x": %s, "y": %s}\n' "$(add "$1" 0.3)" \
        "$(add "$2" "$4")" "$3"
}
open_settings() {
    echo '{"t": 0.5, "kind": "key-down", "key": "Escape"}'
    echo '{"t": 0.6, "kind": "key-up", "key": "Escape"}'
    tap 0.8 640 347 # SETTINGS
}
run() { "$turf" --headless --scene Play --frames 200 --fixed-dt 0.02 --data-dir "$data" --input "$1" 2>&1; }
value_of() { grep "\"key\": \"$1\"" <<<"$store" | sed 's/.*"value": //; s/}$//'; }
near() { awk "BEGIN { d = $1 - $2; exit !(d < 1e-4 && d > -1e-4) }"; } # floats come back as 0.90000004

{
    open_settings
    tap 1.1 773 147 # music -
    tap 1.4 940 253 # shake and vibration: off
    tap 1.7 940 413 # shadows: low to high
    tap 1.85 940 467 # 3D resolution: auto to 100%
    tap 2.0 807 673 # CONTROLS LAYOUT
    drag 2.3 1133 573 -200
    tap 2.9 900 220 # DONE
} >"$data/first.jsonl"
run "$data/first.jsonl" >/dev/null || fail "the first run failed"
store="$("$turf" --data-dir "$data" --dump-store)"
echo "$store"
near "$(value_of MusicVolume)" 0.9 || fail "the music volume was not kept"
[ "$(value_of Shake)" = 0 ] || fail "shaking was not switched off"
[ "$(value_of Shadows)" = '"high"' ] || fail "the shadows were not kept"
[ "$(value_of RenderScale)" = '"100"' ] || fail "the 3D resolution was not kept"
grep -q '"TouchLayout_16x9".*PunchButton -520 220' <<<"$store" || fail "the moved PUNCH button was not kept"

{
    open_settings
    tap 1.1 773 147 # music - again
    tap 1.25 940 467 # 3D resolution: 100% to 85%
    tap 1.4 807 673 # CONTROLS LAYOUT
    drag 1.7 933 573 -100 # PUNCH where the first run put it
    tap 2.3 900 220 # DONE
} >"$data/second.jsonl"
run "$data/second.jsonl" >/dev/null || fail "the second run failed"
store="$("$turf" --data-dir "$data" --dump-store)"
echo "$store"
near "$(value_of MusicVolume)" 0.8 || fail "the second run did not step from the kept music volume"
grep -q '"TouchLayout_16x9".*PunchButton -670 220' <<<"$store" || fail "PUNCH was not where the first run left it"
[ "$(value_of RenderScale)" = '"85"' ] || fail "the second run did not step from the kept 3D resolution"
echo "1 passed, 0 failed"
