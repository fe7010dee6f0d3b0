#!/bin/sh
# Whole-process timing of `kavrix-cli export` and `kavrix-cli import` beside the least a
# program doing the same must do: for the export, `cat` of the note file and a copy of the
# text it makes; for the import, one write of a note file of the same size, synced. Each run
# several times after a warm-up (the files page-cached); wall-clock minimum and median, and
# the ratio of the medians.
#
#   bench/exchange_vs_cat.sh KAVRIX-CLI FILE [RUNS]
#
# FILE is typically the generated file of the benchmarks (build/bench/bench-notes.kvx). The
# texts and note files are written in a scratch folder beside FILE, removed at the end.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 KAVRIX-CLI FILE [RUNS]" >&2
    exit 1
fi
cli=$1
file=$2
runs=${3:-5}
work="$file.exchange-cli"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/timing_lib.sh"

# row NAME "MIN MEDIAN" ["REFMIN REFMEDIAN"]
row() {
    name=$1
    set -- $2 ${3:-}
    awk -v n="$name" -v a="$1" -v b="$2" -v c="${3:-}" -v d="${4:-}" 'BEGIN {
        if (c == "") { printf "  %-40s %8.1f %8.1f\n", n, a, b; exit }
        printf "  %-40s %8.1f %8.1f   %5.2fx  (goal <= 1.5x: %s)\n", n, a, b, b / d,
               (b / d <= 1.5) ? "met" : "MISSED" }'
}

measure() {
    notes=$1
    kvx=$2
    text="$work/export.txt"
    "$cli" export "$kvx" "$text" >/dev/null
    bytes=$(stat -c %s "$kvx")
    cat "$kvx" >/dev/null
    before=""
    ref=$(figures sh -c "cat '$kvx' >/dev/null && cat '$text' >'$work/copy.txt'")
    exp=$(figures "$cli" export "$kvx" "$work/out.txt")
    before="rm -f '$work/copy.kvx'"
    wref=$(figures sh -c "head -c $bytes /dev/zero >'$work/copy.kvx' && sync '$work/copy.kvx'")
    before="rm -rf '$work/Imported.kvx' '$work/Imported Library'"
    imp=$(figures "$cli" import "$text" "$work/Imported.kvx")
    echo "$notes notes, whole processes, $runs runs each, wall ms: min, median; median against"
    row "cat note file + copy of the text (ref)" "$ref"
    row "kavrix-cli export" "$exp" "$ref"
    row "write + sync of the note file (ref)" "$wref"
    row "kavrix-cli import" "$imp" "$wref"
}

# The first 1,000 notes as a note file of their own: the header's count (a 16-bit number at
# its start) made 1001.
small="$work/small.kvx"
head -c $((1001 * 12400)) "$file" >"$small"
printf '\351\003' | dd of="$small" bs=1 seek=0 count=2 conv=notrunc 2>/dev/null
measure 1000 "$small"
measure 32766 "$file"
