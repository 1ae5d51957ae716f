#!/usr/bin/env bash
# Draws the city in a window under Xvfb and checks the picture: not blank, and the HUD
# where its anchors put it (the red punch button at the lower right, the health bar at
# the upper left).
set -euo pipefail
turf="$1"
probe="$2"
if ! command -v xvfb-run >/dev/null; then
    echo "skipped: xvfb-run is not installed (scripts/test.sh installs it)"
    exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The GL driver keeps a few allocations until the process ends; leaks are checked elsewhere.
if ! ASAN_OPTIONS="detect_leaks=0" xvfb-run -a -s "-screen 0 1280x720x24" "$turf" --scene Play --frames 30 \
    --fixed-dt 0.02 --data-dir "$out" --screenshot "$out/play.png" >"$out/log" 2>&1; then
    cat "$out/log"
    echo "FAIL: the game did not run in a window"
    exit 1
fi
"$probe" "$out/play.png" \
    distinct 40 \
    near 1133 573 192 57 43 60 \
    near 200 40 224 48 48 60
echo "1 passed, 0 failed"
