#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project differs from .clang-format
# (clang-format 14). `scripts/format-check.sh --fix` rewrites them instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                     find src tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i "${files[@]}"
    exit 0
fi
if ! clang-format-14 --dry-run --Werror "${files[@]}" 2>/dev/null; then
    echo "These files differ from .clang-format (run scripts/format-check.sh --fix):" >&2
    for f in "${files[@]}"; do
        clang-format-14 --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
    done
    exit 1
fi
echo "Formatting: ${#files[@]} files match .clang-format."
