#!/usr/bin/env bash
set -uo pipefail
turf="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat >"$dir/broken.json" <<'JSON'
{"objects": [{"name": "Hood", "components": [{"type": "HoodBehaviour", "startEnemiesCount": "two"}]}]}
JSON
out="$("$turf" --headless --scene "$dir/broken.json" --frames 5 --data-dir "$dir/data" 2>&1)"
code=$?
echo "$out"
[ "$code" = 2 ] || { echo "FAIL: exit code $code, wanted 2"; exit 1; }
grep -q "broken.json: object 'Hood', field 'HoodBehaviour.startEnemiesCount': expected an integer" <<<"$out" ||
    { echo "FAIL: the message does not name file, object and field"; exit 1; }
echo "1 passed, 0 failed"
