#!/bin/sh
# Whole-process timing of `kavrix-cli list` and `kavrix-cli search` beside `cat` of the same
# note file: each command run in turn, several times after a warm-up (the file page-cached),
# the wall-clock minimum and median of each, and the ratio to cat's. Goals: list within 2x of
# cat, search within 1.5x.
#
#   bench/cli_vs_cat.sh KAVRIX-CLI FILE [RUNS] [KEY...]
#
# FILE is typically the generated file of kavrix-bench (build/bench/bench-notes.kvx), with the
# attachment folders kavrix-bench-search makes for it. The default keys: a word only a few
# links hold, a word of most notes, a word beyond ASCII, and a word of many links.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 KAVRIX-CLI FILE [RUNS] [KEY...]" >&2
    exit 1
fi
cli=$1
file=$2
runs=${3:-9}
shift 2
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- zanzibar Garden NAÏVE harbour

. "$(dirname "$0")/timing_lib.sh"

cat "$file" >/dev/null  # the file in the page cache for every command alike
once "$cli" list "$file" >/dev/null
once "$cli" search "$file" "$1" >/dev/null

# "min median min median" of RUNS runs of the command and of cat, run by turns so that both
# meet the machine alike.
paired() {
    ours=""
    cats=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        ours="$ours $(once "$@")"
        cats="$cats $(once cat "$file")"
        i=$((i + 1))
    done
    for samples in "$ours" "$cats"; do
        echo "$samples" | tr ' ' '\n' | sed '/^$/d' | sort -n |
            awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                      printf "%.1f %.1f ", v[1] / 1000, m / 1000 }'
    done
}

row() {
    name=$1
    goal=$2
    set -- $3
    awk -v n="$name" -v g="$goal" -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN {
        printf "  %-30s %7.1f %7.1f   cat %7.1f %7.1f   %5.2fx %5.2fx%s\n", n, a, b, c, d,
               a / c, b / d, (b / d <= g) ? "  (goal <= " g "x: met)" : "  (goal <= " g "x: MISSED)" }'
}

echo "whole processes, $runs runs each by turns with cat, wall ms: min, median; ratio to cat"
row "kavrix-cli list" 2 "$(paired "$cli" list "$file")"
for key in "$@"; do
    row "kavrix-cli search $key" 1.5 "$(paired "$cli" search "$file" "$key")"
done
