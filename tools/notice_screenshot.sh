#!/usr/bin/env bash
# Redraws docs/save_damaged.png under Xvfb: the city just after a start with a damaged
# store, the engine's notice over the game.
# Usage: tools/notice_screenshot.sh [path to turf]   (default: build/dev/src/app/turf)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
turf="${1:-$root/build/dev/src/app/turf}"
data="$(mktemp -d /tmp/turf-saves.XXXX)"
trap 'rm -rf "$data"' EXIT
printf 'Money=250\nCatchedHoodDocks=1\n%4000s\n' "" >"$data/store.sqlite"
xvfb-run -a -s "-screen 0 1280x720x24" "$turf" --scene Play --frames 60 --fixed-dt 0.02 --data-dir "$data" \
    --screenshot "$root/docs/save_damaged.png" >/dev/null
