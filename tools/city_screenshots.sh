#!/usr/bin/env bash
# Draws the city's screenshots in a window on a virtual X display (xvfb-run), with fixed
# frame times and seeds so every run shows the same picture:
#   city_street.png  the first view of "Play": façades, a crossing, lamps, trees, parked
#                    cars, the first-run hint and the minimap with every hood's holder
#   city_banner.png  the autopilot walks into Docks: the banner as its capture starts
#   city_facade.png  the player walks up to a corner building and looks up: doors, shop
#                    fronts, an awning, arched windows and ledges
#   city_4x3.png, city_21x9.png   the first view on a tablet's and a wide monitor's screen
#   city_map.png     after the autopilot has taken a hood, the full map: owners' colours
#                    and patterns (the taken hood in the crew's), hood names, the
#                    waypoint's target and the player's arrow
# tests/assets/city_screenshots.sh compares fresh ones with those committed under docs/.
# Usage: tools/city_screenshots.sh [TURF_EXECUTABLE] [OUTPUT_FOLDER]   (default: build/dev/src/app/turf, docs/)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"
out="${2:-$root/docs}"

# shot NAME FRAMES DATA_DIR [options...]
shot() {
    shaped_shot 1280x720 "$@"
}

# shaped_shot WIDTHxHEIGHT NAME FRAMES DATA_DIR [options...]
shaped_shot() {
    local size="$1" name="$2" frames="$3" data="$4"
    shift 4
    window_shot "$size" "$out/$name.png" "$frames" "$data" --scene Play --seed 1 --screen "$size" "$@"
}

mkdir -p "$out" "$work/fresh" "$work/walk" "$work/facade" "$work/played" "$work/tablet" "$work/wide"
shot city_street 60 "$work/fresh"
shot city_banner 520 "$work/walk" --autopilot
# Up the street, a quarter turn right with the pad's right stick, to the kerb, a look up.
printf '%s\n' '{"t": 0.5, "kind": "key-down", "key": "W"}' '{"t": 2.6, "kind": "key-up", "key": "W"}' \
    '{"t": 2.7, "kind": "gamepad-axis", "axis": "rightx", "value": 1}' \
    '{"t": 4.7, "kind": "gamepad-axis", "axis": "rightx", "value": 0}' \
    '{"t": 4.8, "kind": "key-down", "key": "W"}' '{"t": 5.8, "kind": "key-up", "key": "W"}' \
    '{"t": 5.9, "kind": "gamepad-axis", "axis": "righty", "value": -1}' \
    '{"t": 6.4, "kind": "gamepad-axis", "axis": "righty", "value": 0}' >"$work/facade.input"
shot city_facade 370 "$work/facade" --input "$work/facade.input"
shaped_shot 1024x768 city_4x3 60 "$work/tablet"
shaped_shot 1680x720 city_21x9 60 "$work/wide"
# A hood taken (seed 1 wins Docks within 5000 frames), then the map opened with a tap on the minimap.
"$turf" --headless --autopilot --scene Play --fixed-dt 0.02 --seed 1 --frames 5000 --data-dir "$work/played" \
    >/dev/null 2>&1
grep -q CatchedHood <("$turf" --data-dir "$work/played" --dump-store) ||
    { echo "error: the autopilot took no hood before the map shot" >&2; exit 1; }
printf '%s\n' '{"t": 1.0, "kind": "pointer-down", "id": 0, "x": 1160, "y": 120}' \
    '{"t": 1.05, "kind": "pointer-up", "id": 0, "x": 1160, "y": 120}' >"$work/open_map.input"
shot city_map 110 "$work/played" --input "$work/open_map.input"
