#!/usr/bin/env bash
# The everyday keys from outside: Delete on the note list (asking first) and Ctrl+Z bring a
# note back with its category; Ctrl+Shift+N adds a note, Ctrl+S saves it; Ctrl+Q exits, asking
# first while the shown note has unsaved edits.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

start_kavrix
win="$(wait_window "Kavrix - Temp.kvx")"
menu "$win" h o                                   # Help > Open Example File
win="$(wait_window "Kavrix - Example.kvx")"
file="$LIBRARY/Example.kvx"
sleep 0.5
before="$("$CLI" list "$file")"
first="$(head -1 <<<"$before" | cut -f2)"
record="$(head -1 <<<"$before" | cut -f1)"
category="$("$CLI" show "$file" "$record" | sed -n 2p)"
[ -n "$category" ] || fail "the example's first note has no category line"

# A click on the first entry of the note list gives the list the focus.
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool mousemove --window "$win" 40 92 click 1
sleep 0.3
keys "$win" Delete
wait_window "Warning! Confirm Delete..." >/dev/null
xdotool key Return
sleep 0.5
"$CLI" list "$file" | cut -f2 | grep -qxF "$first" && fail "Delete did not delete \"$first\""
keys "$win" ctrl+z
sleep 0.5
back="$("$CLI" list "$file" | awk -F'\t' -v t="$first" '$2 == t { print $1 }')"
[ -n "$back" ] || fail "Ctrl+Z did not bring \"$first\" back"
"$CLI" show "$file" "$back" | sed -n 2p | grep -qxF "$category" || fail "the note came back without its category"

keys "$win" ctrl+shift+n
sleep 0.3
type_text "$win" "Comfort keys"
keys "$win" Tab
type_text "$win" "Saved with Ctrl+S."
keys "$win" ctrl+s
sleep 0.5
added="$("$CLI" list "$file" | awk -F'\t' '$2 == "Comfort keys" { print $1 }')"
[ -n "$added" ] || fail "Ctrl+Shift+N and Ctrl+S did not write the new note"
"$CLI" show "$file" "$added" | tail -1 | grep -qx "Saved with Ctrl+S." || fail "the body was not saved"

# Unsaved edits: Ctrl+Q asks; Cancel stays, No ends without saving.
keys "$win" ctrl+shift+n
sleep 0.3
type_text "$win" "Never saved"
keys "$win" ctrl+q
wait_window "Kavrix" >/dev/null
xdotool key Escape
sleep 0.5
kill -0 "$KAVRIX_PID" 2>/dev/null || fail "Cancel did not keep the program open"
keys "$win" ctrl+q
wait_window "Kavrix" >/dev/null
xdotool key n
wait_exit
"$CLI" list "$file" | cut -f2 | grep -qx "Never saved" && fail "the unsaved title was written"
echo "1 passed, 0 failed"
