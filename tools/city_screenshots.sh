#!/usr/bin/env bash
# Draws the city's screenshots in a window on a virtual X display (xvfb-run), with fixed
# frame times and seeds so every run shows the same picture:
#   city_street.png  the first view of "Play": façades, a crossing, lamps, trees, parked
#                    cars, the first-run hint and the minimap with every hood's holder
#   city_banner.png  the autopilot walks into Docks: the banner as its capture starts
#   city_map.png     after a capture, the full map: owners' colours and patterns, hood
#                    names, the waypoint's target and the player's arrow
# tests/assets/city_screenshots.sh compares fresh ones with those committed under docs/.
# Usage: tools/city_screenshots.sh [TURF_EXECUTABLE] [OUTPUT_FOLDER]   (default: build/dev/src/app/turf, docs/)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"
out="${2:-$root/docs}"

# shot NAME FRAMES DATA_DIR [options...]
shot() {
    local name="$1" frames="$2" data="$3"
    shift 3
    window_shot 1280x720 "$out/$name.png" "$frames" "$data" --scene Play --seed 1 "$@"
}

mkdir -p "$out" "$work/fresh" "$work/walk" "$work/played"
shot city_street 60 "$work/fresh"
shot city_banner 520 "$work/walk" --autopilot
# Docks taken, then the map opened with a tap on the minimap.
"$turf" --headless --autopilot --scene Play --fixed-dt 0.02 --seed 1 --frames 2400 --data-dir "$work/played" \
    >/dev/null 2>&1
printf '%s\n' '{"t": 1.0, "kind": "pointer-down", "id": 0, "x": 1160, "y": 120}' \
    '{"t": 1.05, "kind": "pointer-up", "id": 0, "x": 1160, "y": 120}' >"$work/open_map.input"
shot city_map 110 "$work/played" --input "$work/open_map.input"
