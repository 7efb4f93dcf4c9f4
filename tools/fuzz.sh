#!/usr/bin/env bash
# Runs each fuzzer of a build for a bounded time, over a scratch copy of its corpus, and prints how many inputs it ran.
# An input that fails is kept beside the copy; add it to the fuzzer's corpus in tests/fixtures/fuzz/, where ctest
# replays it. Usage: tools/fuzz.sh [BUILD-DIR] [SECONDS-EACH]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:-build-sanitize}
seconds=${2:-60}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for fuzzer in "$build"/bin/*_fuzzer; do
    name=$(basename "$fuzzer" _fuzzer)
    mkdir -p "$scratch/$name/corpus" "$scratch/$name/found"
    cp tests/fixtures/fuzz/"$name"/* "$scratch/$name/corpus/"
    log="$scratch/$name/log"
    if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -artifact_prefix="$scratch/$name/found/" -print_final_stats=1 "$scratch/$name/corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $name ran $runs inputs in $seconds s"
    else
        failed=1
        echo "fuzz: $name failed; the last of its log:"
        tail -n 40 "$log"
        mkdir -p "$build/fuzz-found/$name"
        cp "$scratch/$name/found/"* "$build/fuzz-found/$name/" 2>/dev/null || true
        echo "fuzz: what it found is in $build/fuzz-found/$name"
    fi
done
exit "$failed"
