#!/usr/bin/env bash
# Driven from the keyboard: add a note, type a title and a body, save, quit; the note is then
# read back from the file with the command-line companion.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

file="$E2E_HOME/Documents/Journal.kvx"
start_kavrix "$file"
win="$(wait_window "Kavrix - Journal.kvx")"

menu "$win" e a       # Edit > Add Note: the focus goes to the title box
sleep 0.3
type_text "$win" "Trip to the coast"
keys "$win" Tab
type_text "$win" "Pack the blue umbrella."
menu "$win" e s        # Edit > Save Note
sleep 0.5
menu "$win" f x        # File > Exit
wait_exit

"$CLI" list "$file" > "$E2E_HOME/list.txt" || fail "kavrix-cli could not read the file"
record="$(awk -F'\t' '$2 == "Trip to the coast" { print $1 }' "$E2E_HOME/list.txt")"
[ -n "$record" ] || { cat "$E2E_HOME/list.txt" >&2; fail "the new note is not in the file"; }
"$CLI" show "$file" "$record" | grep -qx "Pack the blue umbrella." || fail "the body was not saved"
echo "1 passed, 0 failed"
