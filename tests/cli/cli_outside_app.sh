#!/bin/bash
# kavrix-cli is made only of the libraries below the program: no source it links and no header
# its objects include lies in src/app. Reads what the Ninja build recorded of the built program.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
cd "$build"
inputs=$(ninja -t inputs kavrix-cli)
objects=$(grep '\.o$' <<<"$inputs")
[ -n "$objects" ] || { echo "no objects of kavrix-cli found"; exit 1; }
# Paths are written relative to the build folder or whole.
app="^(\.\./)*(${source}/)?src/app/|^(${build}/)?src/app/"
# The headers each object was compiled with (recorded by the compiler's dependency output).
headers=$(ninja -t deps $objects | sed -n 's/^    //p' | sort -u)
found=$( { grep -E "$app" <<<"$inputs" || true; grep -E "$app" <<<"$headers" || true; } | sort -u)
if [ -n "$found" ]; then
    echo "kavrix-cli links or includes files of src/app:"
    echo "$found"
    exit 1
fi
echo "kavrix-cli: $(wc -l <<<"$objects") objects, none from src/app"
