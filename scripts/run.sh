#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kavrix (any arguments go to the program).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kavrix is built, but no display is available to show its window."
    echo "Run it inside a virtual X server with:"
    echo "    xvfb-run -a $root/build/src/kavrix"
    exit 1
fi
exec "$root/build/src/kavrix" "$@"
