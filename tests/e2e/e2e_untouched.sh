#!/usr/bin/env bash
# Showing notes never writes: a file whose bodies hold bytes the editor can not show as stored
# (a bare LF, a bare CR, a Windows-1252 letter, a NUL) is opened, several notes are shown, and
# after File > Exit the file is byte for byte what it was. Then one writer per file: while
# one window has the file open, a second program opens it read-only and says so.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

mkdir -p "$LIBRARY"
file="$LIBRARY/Odd.kvx"
printf 'Alpha\ta\r\nBravo\tb\r\nCharlie\tc\r\nDelta\td\r\n' > "$E2E_HOME/in.txt"
"$CLI" import "$E2E_HOME/in.txt" "$file" >/dev/null || fail "kavrix-cli import failed"
for r in 2 3 4 5; do
    printf "line one\nline two caf\xe9 $r\rend\x00after" |
        dd of="$file" bs=1 seek=$(( (r - 1) * 12400 + 62 )) conv=notrunc status=none
done
before="$(md5sum < "$file")"

start_kavrix "$file"
win="$(wait_window "Kavrix - Odd.kvx")"
# The first entry of the note list, then the next ones by the arrow key.
xdotool mousemove --window "$win" 30 70 click 1
sleep 0.3
keys "$win" Down Down Down Up
sleep 0.3
menu "$win" f x        # File > Exit
wait_exit
[ "$(md5sum < "$file")" = "$before" ] || fail "showing notes changed the file"

# Two programs on one file: the second asks, and opens it read-only.
start_kavrix "$file"
first="$KAVRIX_PID"
win="$(wait_window "Kavrix - Odd.kvx")"
"$KAVRIX" "$file" >"$E2E_HOME/second.log" 2>&1 &
second=$!
question="$(wait_window "File In Use")"
keys "$question" Return  # Yes: open it read-only
wait_window "Kavrix - Odd\\.kvx \\(read-only\\)" >/dev/null
kill "$second"
wait "$second" 2>/dev/null || true
menu "$win" f x
wait_exit
[ "$(md5sum < "$file")" = "$before" ] || fail "the file changed with two programs on it"
[ ! -e "$file-lock" ] || fail "the lock file was left behind"
echo "1 passed, 0 failed"
