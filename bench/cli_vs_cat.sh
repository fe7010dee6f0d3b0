#!/bin/sh
# Whole-process timing of `kavrix-cli list` and `kavrix-cli search` beside `cat` of the same
# note file: each command run in turn, several times after a warm-up (the file page-cached),
# the wall-clock minimum and median of each, and the ratio to cat's.
#
#   bench/cli_vs_cat.sh KAVRIX-CLI FILE [RUNS] [KEY]
#
# FILE is typically the generated file of kavrix-bench (build/bench/bench-notes.kvx).
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 KAVRIX-CLI FILE [RUNS] [KEY]" >&2
    exit 1
fi
cli=$1
file=$2
runs=${3:-9}
key=${4:-zanzibar}

. "$(dirname "$0")/timing_lib.sh"

cat "$file" >/dev/null  # the file in the page cache for every command alike
once "$cli" list "$file" >/dev/null
once "$cli" search "$file" "$key" >/dev/null

catf=$(figures cat "$file")
listf=$(figures "$cli" list "$file")
searchf=$(figures "$cli" search "$file" "$key")

echo "whole processes, $runs runs each, wall ms: min, median; ratio to cat (min, median)"
row() {
    name=$1
    set -- $2
    set -- "$1" "$2" $catf
    awk -v n="$name" -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN {
        printf "  %-28s %8.1f %8.1f   %5.2fx %5.2fx%s\n", n, a, b, a / c, b / d,
               (n == "cat") ? "" : ((b / d <= 2) ? "  (goal <= 2x: met)" : "  (goal <= 2x: MISSED)") }'
}
row "cat" "$catf"
row "kavrix-cli list" "$listf"
row "kavrix-cli search $key" "$searchf"
