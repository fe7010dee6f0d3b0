#!/usr/bin/env bash
# First start: the temporary file opens with the example library in place; File > Exit ends
# the program, stores the settings and removes the temporary file.
source "$(dirname "$0")/e2e_lib.sh"

start_kavrix
win="$(wait_window "Kavrix - Temp.kvx")"
[ -f "$LIBRARY/Example.kvx" ] || fail "Example.kvx was not copied into the library"
[ -d "$LIBRARY/Example Library" ] || fail "Example Library was not copied into the library"
[ -f "$LIBRARY/Temp.kvx" ] || fail "Temp.kvx was not created"
grep -qxF "$(setting Op1 8720)" "$SETTINGS" || fail "first-run width not stored"

# An X11 desktop finds the desktop entry of a window by its class: it is the entry's
# StartupWMClass.
desktop="$(dirname "$0")/../../resources/desktop/org.kavrix.Kavrix.desktop"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
class="$(window_class "$win")"
[ "$class" = "$wm_class" ] || fail "the window's class is '$class', the desktop entry's '$wm_class'"

menu "$win" f x
wait_exit
[ ! -e "$LIBRARY/Temp.kvx" ] || fail "Temp.kvx is still there after File > Exit"
grep -qxF "$(setting Op4 Temp.kvx)" "$SETTINGS" || fail "the open file's name was not stored"
echo "1 passed, 0 failed"
