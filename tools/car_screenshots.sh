#!/usr/bin/env bash
# Redraws the car's screenshots for the README under Xvfb: the scripted drive of
# tests/game/vehicles/drive_play.input stopped on the street (speed shown) and in the
# middle of the drift (smoke and skid marks).
# Usage: tools/car_screenshots.sh [path to turf]   (default: build/dev/src/app/turf)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
turf="${1:-$root/build/dev/src/app/turf}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
shot() { # frames output
    xvfb-run -a -s "-screen 0 1280x720x24" "$turf" --scene Play --frames "$1" --fixed-dt 0.02 \
        --input "$root/tests/game/vehicles/drive_play.input" --data-dir "$data" --screenshot "$2" >/dev/null
}
shot 290 "$root/docs/car_driving.png"
shot 352 "$root/docs/car_drift.png"
