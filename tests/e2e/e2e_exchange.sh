#!/usr/bin/env bash
# Driven from the keyboard: a note file made by kavrix-cli import is opened, File > Export >
# Export Tab Delimited File writes its notes at the path typed into the save dialog, and the
# text is the one the notes give.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

mkdir -p "$LIBRARY"
printf 'Beta\tsecond body\nAlpha\tfirst\tbody\n' > "$E2E_HOME/in.txt"
"$CLI" import "$E2E_HOME/in.txt" "$LIBRARY/Trip.kvx" >/dev/null || fail "kavrix-cli import failed"

start_kavrix "$LIBRARY/Trip.kvx"
win="$(wait_window "Kavrix - Trip.kvx")"

menu "$win" f e e      # File > Export > Export Tab Delimited File
dialog="$(wait_window "Save As")"
out="$E2E_HOME/out.txt"
type_text "$dialog" "$out"
keys "$dialog" Return
for _ in $(seq 1 50); do [ -s "$out" ] && break; sleep 0.1; done
[ -s "$out" ] || fail "the export was not written"
expected="$(printf 'Alpha\tfirst\tbody\r\nBeta\tsecond body\r\n')"
[ "$(cat "$out")" = "$expected" ] || { od -c "$out" >&2; fail "the exported text differs"; }

menu "$win" f x        # File > Exit
wait_exit
echo "1 passed, 0 failed"
