#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds with warnings as errors, and runs
# every test twice: once in a normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the tests as it limits the build.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

"$root/scripts/setup.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTURF_WERROR=ON
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTURF_WERROR=ON -DTURF_SANITIZE=ON \
    -DTURF_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
