#!/usr/bin/env bash
# Fails, listing the files, when any C++ file of the repository differs from what
# clang-format makes of it under the repository's .clang-format.
#   tools/check_format.sh [repository root]    (default: the root this script lives in)
# Fix the files it lists with: clang-format -i <file>...
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
if ! command -v clang-format >/dev/null; then
    echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
    exit 2
fi
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- 'src' 'tests' 'bench' 'tools' | grep -E '\.(cpp|cc|h|hpp)$' || true)
else
    mapfile -t files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' \
        -o -name '*.hpp' \) 2>/dev/null | sort)
fi
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done
if ((${#unformatted[@]} > 0)); then
    printf 'not formatted: %s\n' "${unformatted[@]}"
    echo "${#unformatted[@]} of ${#files[@]} files need clang-format -i"
    exit 1
fi
echo "${#files[@]} files formatted"
