#!/usr/bin/env bash
# Redraws docs/save_damaged.png under Xvfb: the city just after a start with a damaged
# store, the engine's notice over the game.
# Usage: tools/notice_screenshot.sh [path to turf]   (default: build/dev/src/app/turf)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"
data="$work/save"
mkdir -p "$data"
printf 'Money=250\nCatchedHoodDocks=1\n%4000s\n' "" >"$data/store.sqlite"
window_shot 1280x720 "$root/docs/save_damaged.png" 60 "$data" --scene Play
