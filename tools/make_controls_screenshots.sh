#!/usr/bin/env bash
# Regenerates the screenshots of the pause menu, the settings and the subtitles under
# docs/ by playing "Play" in a window on a virtual X display (xvfb-run), with fixed frame
# times and scripted input, so every run shows the same:
#   docs/pause.png         the pause menu over the stopped city (Escape)
#   docs/settings.png      the settings screen, opened from the menu
#   docs/settings_ru.png   the same in Russian, on a 4:3 screen
#   docs/subtitles.png     the greeting's subtitle on a first start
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
# The menu's SETTINGS button sits 40 reference pixels below the middle of a screen 1080 high.
settings_script() {
    local width="$1" height="$2"
    local x=$((width / 2)) y=$((height / 2 + 40 * height / 1080))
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
settings_script 1280 720 >"$work/settings.jsonl"
shot settings 1280 720 70 "$work/heard" --input "$work/settings.jsonl"
settings_script 1024 768 >"$work/settings_ru.jsonl"
# A first start on a device set to Russian picks Russian.
LANG=ru_RU.UTF-8 shot settings_ru 1024 768 70 "$work/ru" --input "$work/settings_ru.jsonl"
