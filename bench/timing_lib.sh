# Shared by the whole-process benchmarks (sourced): `once` and `figures` time a command.
# The caller sets `runs`; `before`, when set, runs untimed before each timed run.

# Milliseconds (to the microsecond) one run of the command takes, its output thrown away.
once() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# "min median" in milliseconds of RUNS runs of the command.
figures() {
    samples=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        if [ -n "${before:-}" ]; then sh -c "$before"; fi
        samples="$samples $(once "$@")"
        i=$((i + 1))
    done
    echo "$samples" | tr ' ' '\n' | sed '/^$/d' | sort -n |
        awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                  printf "%.1f %.1f\n", v[1] / 1000, m / 1000 }'
}
