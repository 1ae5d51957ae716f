#!/usr/bin/env bash
# A window run says plainly what is missing instead of running invisibly or flooding the
# terminal: no display stops it with exit 2 and one line; no sound device gives our one
# warning and none of the sound library's own lines.
set -uo pipefail
turf="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failed=0

err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$turf" --frames 3 \
    --data-dir "$dir/save" 2>&1 >/dev/null)"
code=$?
if [ "$code" != 2 ] || [ "$(printf '%s\n' "$err" | grep -c '')" != 1 ] || [[ "$err" != "error: no display found"*"--headless"* ]]; then
    echo "FAIL: without a display: wanted exit 2 and one line naming the missing display; got exit $code and:"
    printf '%s\n' "$err" | head -5 | sed 's/^/  | /'
    failed=$((failed + 1))
fi

if command -v xvfb-run >/dev/null; then
    # The GL driver keeps a few allocations until the process ends; leaks are checked elsewhere.
    err="$(ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 640x360x24" timeout 120 "$turf" --frames 3 \
        --screen 640x360 --data-dir "$dir/save" 2>&1 >/dev/null)"
    noise="$(printf '%s\n' "$err" | grep -E '^(ALSA lib|AL lib|\[ALSOFT\])')"
    if [ -n "$noise" ]; then
        echo "FAIL: the sound library's own lines reached the terminal:"
        printf '%s\n' "$noise" | head -5 | sed 's/^/  | /'
        failed=$((failed + 1))
    fi
else
    echo "skipped the sound-device check: xvfb-run is not installed"
fi

[ "$failed" = 0 ] && echo "passed" || exit 1
