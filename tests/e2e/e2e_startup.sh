#!/usr/bin/env bash
# First start: the temporary file opens with the example library in place; File > Exit ends
# the program, stores the settings and removes the temporary file.
source "$(dirname "$0")/e2e_lib.sh"

start_kavrix
win="$(wait_window "Kavrix - Temp.kvx")"
[ -f "$LIBRARY/Example.kvx" ] || fail "Example.kvx was not copied into the library"
[ -d "$LIBRARY/Example Library" ] || fail "Example Library was not copied into the library"
[ -f "$LIBRARY/Temp.kvx" ] || fail "Temp.kvx was not created"
grep -q '"Op1"=dword:00002210' "$SETTINGS" || fail "first-run width not stored"

menu "$win" f x
wait_exit
[ ! -e "$LIBRARY/Temp.kvx" ] || fail "Temp.kvx is still there after File > Exit"
grep -q "\"Op4\"=\"Temp.kvx\"" "$SETTINGS" || fail "the open file's name was not stored"
echo "1 passed, 0 failed"
