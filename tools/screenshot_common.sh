# Sourced by the screenshot scripts: the game to play, a work folder removed at exit, and
# window_shot, which plays the game in a window on a virtual X display (xvfb-run) and
# saves its last frame.
#   source "$(dirname "$0")/screenshot_common.sh" "${1:-}"   (default: build/dev/src/app/turf)
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
turf="${1:-$root/build/dev/src/app/turf}"
command -v xvfb-run >/dev/null || { echo "error: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# window_shot WIDTHxHEIGHT PNG FRAMES DATA_DIR [game options...]
# Fixed frame times, so every run draws the same picture; the game's log is shown only
# when the run fails.
window_shot() {
    local size="$1" png="$2" frames="$3" data="$4"
    shift 4
    local log
    log="$work/$(basename "$png" .png).log"
    # The GL driver keeps a few allocations until the process ends; leaks are checked elsewhere.
    ASAN_OPTIONS="detect_leaks=0" xvfb-run -a -s "-screen 0 ${size}x24" "$turf" --fixed-dt 0.02 \
        --frames "$frames" --data-dir "$data" --screenshot "$png" "$@" >"$log" 2>&1 ||
        { cat "$log"; echo "error: $png was not made" >&2; exit 1; }
    echo "${png#"$root"/}"
}
