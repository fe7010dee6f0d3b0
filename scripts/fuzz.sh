#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour sanitizers
# in build-fuzz/, then runs each for its share of about 60 seconds (KAVRIX_FUZZ_SECONDS).
# Exits non-zero on any finding; the input that caused it is kept in build-fuzz/fuzz/artifacts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
total="${KAVRIX_FUZZ_SECONDS:-60}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKAVRIX_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --target kavrix_fuzzers --parallel "$(nproc)"

mapfile -t targets < <(grep -v '^$' "$build/fuzz/targets.txt")
per=$(( total / ${#targets[@]} ))
(( per < 5 )) && per=5
passed=0
failed=0
for line in "${targets[@]}"; do
    IFS='|' read -r name binary seeds max_len <<<"$line"
    corpus="$build/fuzz/corpus/$name"
    artifacts="$build/fuzz/artifacts/$name"
    log="$build/fuzz/$name.log"
    mkdir -p "$corpus" "$artifacts"
    echo "fuzzing $name for ${per}s"
    if KAVRIX_FUZZ_SEED_DIR="$seeds" "$binary" -max_total_time="$per" -max_len="$max_len" \
        -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "$seeds" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
        passed=$((passed + 1))
    else
        echo "FINDING in $name (input kept in $artifacts):"
        grep -m1 'INFO: Seed:' "$log" || true  # run again with -seed=N to follow the same path
        tail -n 60 "$log"
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
(( failed == 0 ))
