#!/usr/bin/env bash
# Regenerates the screenshots of the pause menu, the settings and the subtitles under
# docs/ by playing "Play" in a window on a virtual X display (xvfb-run), with fixed frame
# times and scripted input, so every run shows the same:
#   docs/pause.png         the pause menu over the stopped city (Escape)
#   docs/settings.png      the settings screen, opened from the menu
#   docs/settings_ru.png   the same in Russian, on a 4:3 screen
#   docs/subtitles.png     the greeting's subtitle on a first start
#   docs/touch_layout.png  the layout mode, PUNCH dragged up and left and made bigger
#   docs/touch_layout_driving.png  its DRIVING page: the car's pedals and GET OUT
#   docs/settings_pad.png  the settings on a pad: the highlight moved to SHADOWS, set to high
#   docs/render_scale_70.png  the city with the 3D view drawn at 70 % under the full-size HUD
# Usage: tools/make_controls_screenshots.sh [TURF_EXECUTABLE]   (default: build/dev/src/app/turf)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"

# shot NAME WIDTH HEIGHT FRAMES DATA_DIR [options...]
shot() {
    local name="$1" width="$2" height="$3" frames="$4" data="$5"
    shift 5
    window_shot "${width}x${height}" "$root/docs/$name.png" "$frames" "$data" --scene Play --seed 3 \
        --screen "${width}x${height}" "$@"
}
# The menu's SETTINGS button sits 20 reference pixels above the middle of a screen 1080 high.
settings_script() {
    local width="$1" height="$2"
    local x=$((width / 2)) y=$((height / 2 - 20 * height / 1080))
    cat <<JSONL
{"t": 0.5, "kind": "key-down", "key": "Escape"}
{"t": 0.6, "kind": "key-up", "key": "Escape"}
{"t": 0.8, "kind": "pointer-down", "id": 0, "x": $x, "y": $y}
{"t": 0.9, "kind": "pointer-up", "id": 0, "x": $x, "y": $y}
JSONL
}

mkdir -p "$work/fresh" "$work/heard" "$work/ru"
shot subtitles 1280 720 60 "$work/fresh"
# The greeting heard once already, so no subtitle shows behind the menus.
"$turf" --headless --scene Play --frames 10 --data-dir "$work/heard" >/dev/null 2>&1
printf '%s\n' '{"t": 0.5, "kind": "key-down", "key": "Escape"}' '{"t": 0.6, "kind": "key-up", "key": "Escape"}' \
    >"$work/pause.jsonl"
shot pause 1280 720 60 "$work/heard" --input "$work/pause.jsonl"
shot render_scale_70 1280 720 60 "$work/heard" --render-scale 70
settings_script 1280 720 >"$work/settings.jsonl"
shot settings 1280 720 70 "$work/heard" --input "$work/settings.jsonl"
settings_script 1024 768 >"$work/settings_ru.jsonl"
# A first start on a device set to Russian picks Russian.
LANG=ru_RU.UTF-8 shot settings_ru 1024 768 70 "$work/ru" --input "$work/settings_ru.jsonl"
# From the settings: CONTROLS LAYOUT (250 right of the middle, 470 below it), PUNCH
# dragged from its corner, then "+" (340 left of the middle, 330 from the top) twice.
{
    settings_script 1280 720
    cat <<JSONL
{"t": 1.1, "kind": "pointer-down", "id": 0, "x": 807, "y": 673}
{"t": 1.2, "kind": "pointer-up", "id": 0, "x": 807, "y": 673}
{"t": 1.4, "kind": "pointer-down", "id": 0, "x": 1133, "y": 573}
{"t": 1.5, "kind": "pointer-move", "id": 0, "x": 1040, "y": 520}
{"t": 1.6, "kind": "pointer-move", "id": 0, "x": 950, "y": 470}
{"t": 1.7, "kind": "pointer-up", "id": 0, "x": 950, "y": 470}
{"t": 1.9, "kind": "pointer-down", "id": 0, "x": 413, "y": 220}
{"t": 2.0, "kind": "pointer-up", "id": 0, "x": 413, "y": 220}
{"t": 2.1, "kind": "pointer-down", "id": 0, "x": 413, "y": 220}
{"t": 2.2, "kind": "pointer-up", "id": 0, "x": 413, "y": 220}
JSONL
} >"$work/layout.jsonl"
shot touch_layout 1280 720 125 "$work/heard" --input "$work/layout.jsonl"
# DRIVING sits 160 right of the middle, 445 from the top.
{
    settings_script 1280 720
    printf '%s\n' '{"t": 1.1, "kind": "pointer-down", "id": 0, "x": 807, "y": 673}' \
        '{"t": 1.2, "kind": "pointer-up", "id": 0, "x": 807, "y": 673}' \
        '{"t": 1.4, "kind": "pointer-down", "id": 0, "x": 747, "y": 297}' \
        '{"t": 1.5, "kind": "pointer-up", "id": 0, "x": 747, "y": 297}'
} >"$work/driving.jsonl"
shot touch_layout_driving 1280 720 90 "$work/heard" --input "$work/driving.jsonl"
# Start, Y for the settings, six rows down, right once; the last shot, as it keeps high shadows.
pad() { # t button
    printf '{"t": %s, "kind": "gamepad-button", "button": "%s", "pressed": true}\n' "$1" "$2"
    printf '{"t": %s, "kind": "gamepad-button", "button": "%s", "pressed": false}\n' "$(awk "BEGIN { print $1 + 0.05 }")" "$2"
}
{
    pad 0.5 start
    pad 0.7 y
    for t in 0.9 1.0 1.1 1.2 1.3 1.4; do pad "$t" dpdown; done
    pad 1.6 dpright
} >"$work/pad.jsonl"
shot settings_pad 1280 720 100 "$work/heard" --input "$work/pad.jsonl"
