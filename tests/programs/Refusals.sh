#!/usr/bin/env bash
# What the game says when it cannot run: no display, a mistyped option, a data folder that another game holds.
# Usage: Refusals.sh GAME DRIVER
set -uo pipefail
game=$1 drive=$2
folder=$(mktemp -d)
first=
trap '[[ -z $first ]] || kill "$first"; rm -rf "$folder"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# refuses NAME PATTERN LINES COMMAND...: COMMAND must fail and print PATTERN, in LINES lines when LINES is not 0.
refuses() {
    local name=$1 pattern=$2 lines=$3
    shift 3
    local said status
    said=$("$@" 2>&1 | grep -vE '^(ALSA lib|AL lib)')
    status=${PIPESTATUS[0]}
    ((status != 0)) || fail "$name: exit status 0"
    grep -qE "$pattern" <<<"$said" || fail "$name: no '$pattern' in: $said"
    ((lines == 0 || $(wc -l <<<"$said") == lines)) || fail "$name: not $lines line(s): $said"
}

refuses "no display" "^error: There is no display to open a window on" 1 \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$folder/alone"
refuses "unknown option" "^Usage: zuraz " 0 "$game" --data-dir "$folder/alone" --bogus
refuses "bad size" "must be like 1280x720" 0 "$game" --size 12x34
refuses "driver's unknown option" "^Usage: zuraz-drive " 0 "$drive" --bogus check

# The first game keeps the folder while it waits for its script.
coproc holder { exec "$drive" --data-dir "$folder/shared" script 2>/dev/null; }
first=$holder_PID
echo "wait 0" >&"${holder[1]}"
read -r -t 60 answer <&"${holder[0]}"
[[ ${answer:-} == *'"ok":true'* ]] || fail "the first game did not start: ${answer:-nothing}"
refuses "second game" "already running on the data folder" 1 "$drive" --data-dir "$folder/shared" check
# The window's game is refused before it opens a window: here it would find no display.
refuses "second window" "already running on the data folder" 1 \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$folder/shared"
exec {holder[1]}>&-
wait "$first" || fail "the first game did not end well"
first=

((failures == 0)) && echo "All refusals are as they should be."
exit $((failures != 0))
