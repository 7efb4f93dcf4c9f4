#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# With --sanitize first, it does so under AddressSanitizer and UBSan. Other options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
