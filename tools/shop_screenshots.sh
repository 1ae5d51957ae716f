#!/usr/bin/env bash
# Regenerates the shop's, the tutorial's, the allies' and the "More" panel's screenshots
# under docs/ by playing the game in a window on a virtual X display (xvfb-run), from save
# folders written for each picture, with fixed frame times and scripted taps:
#   docs/tutorial.png      a hood taken, no weapon yet: the arrow pulses beside SHOP
#   docs/shop_weapons.png  the shop's weapons tab, the arrow on the cheapest weapon
#   docs/shop_allies.png   the allies' tab, a weapon already owned
#   docs/allies.png        three allies beside the player as the first hood's gang comes
#   docs/more.png          the "More" panel: links, the other games' wall, restart
# Usage: tools/shop_screenshots.sh [TURF_EXECUTABLE]   (default: build/dev/src/app/turf)
set -euo pipefail
# shellcheck source=tools/screenshot_common.sh
source "$(dirname "$0")/screenshot_common.sh" "${1:-}"

# save DIR KEY=INT...: a save folder past the consent question, with these keys stored.
save() {
    local dir="$work/$1"
    shift
    mkdir -p "$dir"
    "$turf" --headless --autopilot --fixed-dt 0.02 --frames 100 --data-dir "$dir" >/dev/null 2>&1
    python3 - "$dir/store.sqlite" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for pair in sys.argv[2:]:
    key, value = pair.split("=", 1)
    kind = "float" if key == "Money" else "int"
    db.execute("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)", (key, kind, float(value) if kind == "float" else int(value)))
db.commit()
PY
}
# taps NAME T:X,Y...: a scripted input file with a tap at each game time and pixel.
taps() {
    local file="$work/$1.jsonl"
    shift
    : >"$file"
    for tap in "$@"; do
        local t="${tap%%:*}" xy="${tap#*:}"
        printf '{"t": %s, "kind": "pointer-down", "id": 1, "x": %s, "y": %s}\n' "$t" "${xy%,*}" "${xy#*,}" >>"$file"
        printf '{"t": %s, "kind": "pointer-up", "id": 1, "x": %s, "y": %s}\n' "$(python3 -c "print($t + 0.05)")" "${xy%,*}" "${xy#*,}" >>"$file"
    done
    echo "$file"
}
# shot NAME FRAMES SAVE [options...]
shot() {
    local name="$1" frames="$2" data="$work/$3"
    shift 3
    window_shot 1280x720 "$root/docs/$name.png" "$frames" "$data" --seed 3 "$@"
}

# Where the buttons are on a 1280x720 screen (the HUD's 1080 units high make 720 pixels).
shop_button=100,193
more_button=100,267
allies_tab=793,133

save tutorial CatchedHoodDocks=1 CathchedHoodCounter=1 Money=150
shot tutorial 200 tutorial
shot shop_weapons 200 tutorial --input "$(taps open_shop 3:$shop_button)"
owned="ItemBuyedPipe=1 FirstWeaponBuy=1 TutorialDone=1 FirstHoodCatch=1 Money=260"
# shellcheck disable=SC2086
save owned $owned AlliasBuyed=3
shot shop_allies 230 owned --input "$(taps allies_tab 3:$shop_button 3.6:$allies_tab)"
shot more 200 owned --input "$(taps open_more 3:$more_button)"
shot allies "${ALLIES_FRAMES:-1200}" owned --autopilot
