#!/usr/bin/env bash
# Redraws the car's screenshots for the README under Xvfb: the scripted drive of
# tests/game/vehicles/drive_play.input stopped on the street (speed shown) and in the
# middle of the drift (smoke and skid marks).
# Usage: tools/car_screenshots.sh [path to turf]   (default: build/dev/src/app/turf)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"
mkdir -p "$work/save"
shot() { # frames output
    window_shot 1280x720 "$2" "$1" "$work/save" --scene Play --input "$root/tests/game/vehicles/drive_play.input"
}
shot 290 "$root/docs/car_driving.png"
shot 352 "$root/docs/car_drift.png"
