#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan (build/fuzz)
# and runs each for SECONDS (default 60) on its corpus: the committed inputs of
# fuzz/corpus/<target>, the seeds from assets/ and tests/, and what earlier runs found.
# An input that makes a target fail is copied into fuzz/corpus/<target>/, where the
# normal test command replays it: fix the fault, then commit the file.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: scene_file template_file
#                                            controller_file input_file store_file)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(scene_file template_file controller_file input_file store_file)
fi
build="$root/build/fuzz"

if [ ! -f "$build/build.ninja" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTURF_FUZZ=ON -DTURF_BUILD_TESTS=OFF -DTURF_BUILD_BENCH=OFF >/dev/null
fi
ninja -C "$build" -j "${TURF_JOBS:-5}" $(printf 'fuzz_%s ' "${targets[@]}") >"$build/ninja.log" ||
    { tail -20 "$build/ninja.log"; exit 2; }

seeds() {
    case "$1" in
    # The crowd arena (a thousand fighters) takes seconds a run under the sanitizers.
    scene_file) ls "$root"/assets/scenes/*.json "$root"/tests/platform/scene/data/*.json | grep -v /Arena.json ;;
    template_file) ls "$root"/assets/templates/*.json ;;
    controller_file) ls "$root"/assets/animation/*.json "$root"/tests/platform/animation/data/animation/*.json ;;
    input_file) find "$root/tests" "$root/assets" -name '*.jsonl' ;;
    store_file) ;; # the committed corpus holds small stores made by the game
    esac
}

status=0
for target in "${targets[@]}"; do
    work="$build/corpus/$target"
    findings="$build/findings/$target"
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    seeds "$target" | while read -r seed; do cp -n "$seed" "$work/" 2>/dev/null || true; done
    echo "== $target: $seconds s"
    # Whatever the run finds is reported below; the run's own exit code says only that it found something.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 \
        -rss_limit_mb=4096 -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$target" \
        >"$build/$target.log" 2>&1 || true
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ +DONE' "$build/$target.log" || true
    for found in "$findings"/*; do
        # A slow unit is only a note (the crowd arena takes seconds by design); crashes,
        # leaks, timeouts and memory blow-ups are faults.
        [ -e "$found" ] || continue
        case "$(basename "$found")" in slow-unit-*) continue ;; esac
        cp "$found" "$root/fuzz/corpus/$target/"
        echo "FINDING: $target: $(basename "$found") (see $build/$target.log)"
        status=1
    done
done
exit $status
