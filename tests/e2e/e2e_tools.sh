#!/usr/bin/env bash
# The tools pad from the keyboard: Options > Tools shows the calculator, typed sums are worked
# out left to right, and the pad's Edit > Copy Result puts the display on the clipboard. Each
# result is pasted into a new note's title, so the file read back with the command-line
# companion shows what the clipboard held.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

file="$E2E_HOME/Documents/Sums.kvx"
start_kavrix "$file"
win="$(wait_window "Kavrix - Sums.kvx")"

calculate() {
    menu "$win" o t          # Options > Tools: the pad, its keys and its menus
    sleep 0.3
    type_text "$win" "$1"
    keys "$win" Return
    sleep 0.2
    menu "$win" e r          # the pad's Edit > Copy Result
    sleep 0.2
    menu "$win" c c          # Close > Close Calculator: the editor and the main menus again
    sleep 0.3
    menu "$win" e a          # Edit > Add Note: the focus goes to the title box
    sleep 0.3
    menu "$win" e p          # Edit > Paste
    sleep 0.2
    menu "$win" e s          # Save Note
    sleep 0.4
}

calculate "2+3*4"
calculate "1/3"
calculate "100000000*10000000"
menu "$win" f x
wait_exit

"$CLI" list "$file" | cut -f2 | sort > "$E2E_HOME/titles.txt" || fail "kavrix-cli could not read the file"
for want in "20" "0.333333333333333" "1E+15"; do
    grep -qx -- "$want" "$E2E_HOME/titles.txt" || { cat "$E2E_HOME/titles.txt" >&2; fail "no note titled $want"; }
done
echo "1 passed, 0 failed"
