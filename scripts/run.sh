#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs the game. The first run
# says what it installs and builds; later runs start the game straight away.
# Usage: scripts/run.sh [game options]   (see: scripts/run.sh --help)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTURF_BUILD_TESTS=OFF
exec "$root/build/release/src/app/turf" "$@"
