#!/usr/bin/env bash
# Words typed and never saved survive the end of the program: typed into a new note, the
# program is killed with SIGKILL a few seconds later, started again on the same file, and the
# question that offers the words back is answered from the keyboard; the words, saved with
# Ctrl+S, are read back from the file with the command-line companion. SIGTERM (a logout, a
# shutdown) keeps them the same way and ends the program cleanly, without a question.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

file="$E2E_HOME/Documents/Journal.kvx"

# Answers "Restore them?" with Return (Yes is the default button), then saves the note.
restore_and_save() {
    local question
    question="$(wait_window "Kavrix")"
    keys "$question" Return
    sleep 0.5
    local win
    # The words restored are unsaved edits: the caption carries the modified mark until saved.
    win="$(wait_window 'Kavrix - Journal\.kvx\*')"
    keys "$win" ctrl+s
    sleep 0.5
}

# The body of the note titled $1, as the file holds it.
body_of() {
    local record
    record="$("$CLI" list "$file" | awk -F'\t' -v t="$1" '$2 == t { print $1 }')"
    [ -n "$record" ] || return 0
    "$CLI" show "$file" "$record" | tail -1
}

start_kavrix "$file"
win="$(wait_window "Kavrix - Journal.kvx")"
menu "$win" e a       # Edit > Add Note: the focus goes to the title box
sleep 0.3
type_text "$win" "Harbour walk"
keys "$win" Tab
type_text "$win" "Seagulls over the pier at dawn."
sleep 3
kill -KILL "$KAVRIX_PID"
wait "$KAVRIX_PID" 2>/dev/null || true
KAVRIX_PID=""
[ -z "$(body_of "Harbour walk")" ] || fail "the note was written to the file without a save"

start_kavrix "$file"
restore_and_save
[ "$(body_of "Harbour walk")" = "Seagulls over the pier at dawn." ] ||
    { "$CLI" list "$file" >&2; fail "the words typed before SIGKILL did not come back"; }

# SIGTERM a moment after the last key, before the copy would be written on its own.
win="$(wait_window "Kavrix - Journal.kvx")"
menu "$win" e a
sleep 0.3
type_text "$win" "Lighthouse"
keys "$win" Tab
type_text "$win" "Keeper's log, entry one."
sleep 0.3
kill -TERM "$KAVRIX_PID"
for _ in $(seq 1 100); do
    kill -0 "$KAVRIX_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$KAVRIX_PID" 2>/dev/null && fail "SIGTERM did not end the program"
status=0
wait "$KAVRIX_PID" || status=$?
KAVRIX_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
[ -z "$(body_of "Lighthouse")" ] || fail "SIGTERM wrote the unsaved note to the file"

start_kavrix "$file"
restore_and_save
[ "$(body_of "Lighthouse")" = "Keeper's log, entry one." ] ||
    { "$CLI" list "$file" >&2; fail "the words typed before SIGTERM did not come back"; }
[ "$(body_of "Harbour walk")" = "Seagulls over the pier at dawn." ] || fail "the first note changed"
menu "$(wait_window "Kavrix - Journal.kvx")" f x    # File > Exit
wait_exit
echo "1 passed, 0 failed"
