#!/usr/bin/env bash
# tools/check_format.sh on a small tree using the repository's .clang-format: a file laid
# out as the rules want passes; the same includes with a standard header filed among the
# third-party ones (as a case-blind rule used to sort <algorithm>) fail, naming the file.
set -euo pipefail
repo="$1"
fixture="$(mktemp -d)"
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/src"
cp "$repo/.clang-format" "$fixture/"

write() {
    cat >"$fixture/src/Sample.cpp" <<CPP
#include "Sample.h"

$1

#include "platform/base/Log.h"

int sample() {
    return 0;
}
CPP
}
failures=0
expect() { # expect <exit code> <label>
    local code=0
    output="$("$repo/tools/check_format.sh" "$fixture" 2>&1)" || code=$?
    if [ "$code" -ne "$1" ]; then
        echo "FAIL: $2: exit $code, expected $1"
        echo "$output"
        failures=$((failures + 1))
    fi
}

write '#include <algorithm>
#include <climits>
#include <vector>

#include <AL/al.h>
#include <CLI/CLI.hpp>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>'
expect 0 "standard headers first, then third-party ones"

write '#include <climits>
#include <vector>

#include <AL/al.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <glm/glm.hpp>'
expect 1 "<algorithm> among the third-party headers"
if ! grep -q "src/Sample.cpp" <<<"$output"; then
    echo "FAIL: the report does not name the file: $output"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "format check: all cases passed"
exit "$failures"
