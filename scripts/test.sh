#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, runs the fuzz targets for a bounded
# time, then runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/format-check.sh"
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
cd "$root/build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
