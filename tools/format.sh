#!/usr/bin/env bash
# Formats the C++ sources; with --check it only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests tools benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
