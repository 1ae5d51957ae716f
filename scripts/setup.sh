#!/usr/bin/env bash
# Installs the Debian packages Turf needs (when missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format python3
    nlohmann-json3-dev libsqlite3-dev libglm-dev libtweeny-dev libbullet-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev librecast-dev
    libsdl2-dev libepoxy-dev libgl-dev libgl1-mesa-dri libpng-dev
    libfreetype-dev fonts-dejavu-core libopenal-dev libsndfile1-dev
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build"
