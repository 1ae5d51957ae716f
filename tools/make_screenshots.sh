#!/usr/bin/env bash
# Regenerates the money loop's screenshots under docs/ by playing the game in a window on
# a virtual X display (xvfb-run), with fixed frame times so every run shows the same:
#   docs/startup.png   the start-up screen, its bar half full (consent already answered)
#   docs/consent.png   the first-run consent dialog over it
#   docs/consent_ru.png  the same on a device set to Russian, on a 4:3 screen
#   docs/roulette.png  a payout's roulette after two captures
#   docs/ad.png        the house advertisement the autopilot's reward button asked for
#   docs/money.png     the city's HUD with the wallet under the health bar
#   docs/play.png      the README's first picture: the autopilot's first capture under way
# Usage: tools/make_screenshots.sh [TURF_EXECUTABLE]   (default: build/dev/src/app/turf)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"

headless() { "$turf" --headless --fixed-dt 0.02 --seed 3 "$@" >/dev/null 2>&1; }
# shot NAME FRAMES DATA_DIR [options...]
shot() {
    local name="$1" frames="$2" data="$3"
    shift 3
    window_shot 1280x720 "$root/docs/$name.png" "$frames" "$data" --seed 3 "$@"
}

mkdir -p "$work/fresh" "$work/fresh_ru" "$work/answered" "$work/played"
shot consent 40 "$work/fresh"
# A first start on a device set to Russian asks in Russian.
LANG=ru_RU.UTF-8 window_shot 1024x768 "$root/docs/consent_ru.png" 40 "$work/fresh_ru" --seed 3 --screen 1024x768
headless --autopilot --frames 100 --data-dir "$work/answered"
shot startup 50 "$work/answered"
cp -r "$work/answered" "$work/fight"
shot play 1000 "$work/fight" --scene Play --autopilot
# A hood taken, so the payout's base amount counts it.
headless --autopilot --frames 3600 --data-dir "$work/played"
shot roulette 1680 "$work/played" --scene Play
shot money 190 "$work/played"
# The first payout comes 30 s into "Play"; the autopilot presses the reward within 4 s
# and the advertisement runs 6 s.
shot ad 1850 "$work/fresh" --autopilot
