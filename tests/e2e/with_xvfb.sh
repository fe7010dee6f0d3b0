#!/usr/bin/env bash
# Runs a command in an X server of its own. Xvfb picks a free display number itself and tells
# it once it accepts connections (-displayfd), so tests started one right after another never
# find the server of the one before, still shutting down, under the same number. -noreset:
# the server would otherwise reset when its last client leaves, and refuse the next program
# for a moment.
set -euo pipefail
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$fifo"' EXIT
number=""
read -r -t 30 number <"$fifo" || true
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
"$@"
