#!/usr/bin/env bash
# Draws the city's screenshots afresh (tools/city_screenshots.sh) and compares each with
# the one committed under docs/: the same size, and at most 3 % of the pixels off by more
# than 40 in a channel, so a moved prop, a lost texture or a hidden banner fails while
# the driver's rounding passes.
set -euo pipefail
turf="$1"
probe="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
    echo "skipped: xvfb-run is not installed (scripts/test.sh installs it)"
    exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bash "$root/tools/city_screenshots.sh" "$turf" "$out" >/dev/null
failed=0
names=(city_street city_banner city_facade city_4x3 city_21x9 city_map)
for name in "${names[@]}"; do
    "$probe" "$out/$name.png" distinct 40 like "$root/docs/$name.png" 40 3 || { echo "FAIL: $name.png"; failed=$((failed + 1)); }
done
echo "$((${#names[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
