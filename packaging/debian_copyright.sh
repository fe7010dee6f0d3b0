#!/usr/bin/env bash
# debian_copyright.sh LICENSE OUT: writes the copyright file in Debian's machine-readable
# format from the project's LICENSE (the MIT licence, which Debian names "Expat"): its
# copyright line, and its terms word for word as the licence text.
set -euo pipefail
license="$1"
out="$2"
tmp="$(mktemp "$out.XXXXXX")"
trap 'rm -f "$tmp"' EXIT

grep -qx 'MIT License' "$license" || { echo "$license is not the MIT licence" >&2; exit 1; }
holder="$(sed -n 's/^Copyright (c) //p' "$license" | head -1)"
[ -n "$holder" ] || { echo "no copyright line in $license" >&2; exit 1; }
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Kavrix"
    echo
    echo "Files: *"
    echo "Copyright: $holder"
    echo "License: Expat"
    # The terms: from "Permission" on, each line indented, an empty line written as " .".
    sed -n '/^Permission/,$p' "$license" | sed -e 's/^$/./' -e 's/^/ /'
} >"$tmp"
chmod 644 "$tmp"
mv -f "$tmp" "$out"
