#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/setup.sh"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build" --target zuraz
exec "$root/build/bin/zuraz" "$@"
