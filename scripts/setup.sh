#!/usr/bin/env bash
# Installs the Debian packages Turf needs (when missing), then configures and builds.
# It says what it is doing when there is something to do (packages to install, a build
# folder to configure, files to compile) and prints nothing when all is done already.
# Everything it prints goes to stderr, so the game's own output stays clean.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
exec 1>&2

packages=(
    build-essential cmake ninja-build pkg-config clang-format python3
    nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libglm-dev libtweeny-dev libbullet-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev librecast-dev
    libsdl2-dev libepoxy-dev libgl-dev libgl1-mesa-dri libpng-dev
    libfreetype-dev fonts-dejavu-core libopenal-dev libsndfile1-dev
    xvfb xauth sqlite3
)

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift

install_missing_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo_cmd=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "setup: run as root, or install sudo, to install: ${missing[*]}"; exit 1; }
        sudo_cmd="sudo"
    fi
    echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
    $sudo_cmd apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
}

# Configures only when the folder is new or the cmake arguments changed; after that the
# build itself reruns cmake when a CMakeLists.txt changes.
configure() {
    local stamp="$build/.setup-arguments"
    if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$*" ]; then
        return 0
    fi
    echo "setup: configuring $build"
    mkdir -p "$build"
    if ! cmake -S "$root" -B "$build" -G Ninja "$@" >"$build/configure.log" 2>&1; then
        cat "$build/configure.log"
        exit 1
    fi
    printf '%s' "$*" >"$stamp"
}

build_if_needed() {
    if cmake --build "$build" -- -n 2>/dev/null | grep -q "^ninja: no work to do"; then
        return 0
    fi
    echo "setup: building $build (ninja counts the steps; a first build takes a few minutes)"
    cmake --build "$build"
}

install_missing_packages
configure "$@"
build_if_needed
