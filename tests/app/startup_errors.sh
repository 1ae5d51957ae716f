#!/usr/bin/env bash
# Every mistake a player can make on the command line stops the game before it starts:
# exit code 2 and one line on stderr that names the option or file at fault.
set -uo pipefail
turf="$1"
assets="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
touch "$dir/a-file"
printf '{"t": 0, "kind": "key-down", "key": "W"}\nnot json\n' >"$dir/bad-input.jsonl"
# The game's assets with a house advertisement whose picture lies outside them.
mkdir -p "$dir/assets/ads"
for entry in "$assets"/*; do
    [ "$(basename "$entry")" = ads ] || ln -s "$entry" "$dir/assets/"
done
printf '{"picture": "../outside.png", "line": "x"}\n' >"$dir/assets/ads/house_ad.json"
passed=0
failed=0

# expect_startup_error PATTERN ARGS...: the run must exit 2 with one stderr line that
# matches the glob PATTERN somewhere after "error: ".
expect_startup_error() {
    local text="$1"
    shift
    local err code
    # A run that starts instead of stopping would otherwise never end.
    err="$(timeout 60 "$turf" "$@" 2>&1 >/dev/null)"
    code=$?
    local lines
    lines="$(printf '%s' "$err" | grep -c '')"
    if [ "$code" = 2 ] && [ "$lines" = 1 ] && [[ "$err" == "error: "*$text* ]] && [ "${#err}" -lt 300 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: turf $*"
        echo "  wanted exit 2 and one line with '$text'; got exit $code and:"
        printf '%s\n' "$err" | head -5 | sed 's/^/  | /'
    fi
}

run=(--headless --frames 1 --data-dir "$dir/save")
expect_startup_error "--bogus"                                    "${run[@]}" --bogus
expect_startup_error "stray"                                      "${run[@]}" stray
expect_startup_error "--seed"                                     "${run[@]}" --seed
expect_startup_error "--frames expects"                           --headless --frames abc --data-dir "$dir/save"
expect_startup_error "--frames expects"                           --headless --frames -1 --data-dir "$dir/save"
expect_startup_error "--headless needs --frames"                  --headless --data-dir "$dir/save"
expect_startup_error "--fixed-dt expects"                         "${run[@]}" --fixed-dt 0
expect_startup_error "--fixed-dt expects"                         "${run[@]}" --fixed-dt 5
expect_startup_error "--fixed-dt expects"                         "${run[@]}" --fixed-dt nan
expect_startup_error "--seed expects"                             "${run[@]}" --seed -3
expect_startup_error "--screen expects"                           "${run[@]}" --screen 1280x720junk
expect_startup_error "--screen expects"                           "${run[@]}" --screen 0x720
expect_startup_error "--safe-area expects"                        "${run[@]}" --safe-area 0,0,100
expect_startup_error "--ads expects one of ready, no-fill"         "${run[@]}" --ads sometimes
expect_startup_error "--clock-offset expects"                     "${run[@]}" --clock-offset 2w
expect_startup_error "--clock-offset expects"                     "${run[@]}" --clock-offset 99999999999d
expect_startup_error "--render-scale expects auto or a whole"     "${run[@]}" --render-scale 40
expect_startup_error "--render-scale expects auto or a whole"     "${run[@]}" --render-scale 0.7
expect_startup_error "--screenshot needs a window"                "${run[@]}" --screenshot "$dir/shot.png"
expect_startup_error "--audio-out $dir/none/out.wav"              "${run[@]}" --audio-out "$dir/none/out.wav"
expect_startup_error "--assets $dir/none"                         "${run[@]}" --assets "$dir/none"
expect_startup_error "house_ad.json: field 'picture'"             "${run[@]}" --assets "$dir/assets"
expect_startup_error "Nowhere: no such scene*are: *Play*Sandbox"  "${run[@]}" --scene Nowhere
expect_startup_error "--scene $dir: is a folder"                  "${run[@]}" --scene "$dir"
expect_startup_error "--scene $dir/gone.json: no such"            "${run[@]}" --scene "$dir/gone.json"
expect_startup_error "--input $dir/gone.jsonl: no such"           "${run[@]}" --input "$dir/gone.jsonl"
expect_startup_error "--input $dir: is a folder"                  "${run[@]}" --input "$dir"
expect_startup_error "bad-input.jsonl:2:"                         "${run[@]}" --input "$dir/bad-input.jsonl"
expect_startup_error "save directory $dir/a-file/save"            --headless --frames 1 --data-dir "$dir/a-file/save"
expect_startup_error "save directory $dir/a-file/save"            --dump-store --data-dir "$dir/a-file/save"

# --help is not an error, and it tells the defaults.
help="$("$turf" --help)"
code=$?
for default in "default: Startup" "default: ready" "default: 0)" "default: 1280x720" "default: 1)" "~/.local/share/turf" "until you quit" "Exit codes"; do
    if [ "$code" != 0 ] || [[ "$help" != *"$default"* ]]; then
        failed=$((failed + 1))
        echo "FAIL: turf --help exited $code or does not mention '$default'"
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
