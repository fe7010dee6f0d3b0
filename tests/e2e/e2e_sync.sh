#!/usr/bin/env bash
# One library on two machines, kept in sync by two real Syncthing instances talking over
# loopback: machine A and machine B each have their own home, their own "Kavrix Library" and an
# open Kavrix window on the same note file. Notes are added and edited in the windows (driven
# with xdotool) while the sync engine replaces the file under the other window; kavrix-cli then
# reads both sides. Whatever the order of events, no note is lost:
#   (a) A adds a note; B, whose file was replaced meanwhile, then adds one too;
#   (b) B edits a note while A adds one and deletes another (record numbers shift under B);
#   (c) with sync paused both add a note; on resume Syncthing leaves a conflict copy, which
#       kavrix-cli merge folds back into the note file.
# The shipped ignore file is each folder's .stignore; no scratch copy, journal or lock may reach
# the other machine. Each step prints a line; a failed check is reported and the run goes on, so
# one run shows every scenario; the test fails if any check failed.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"
command -v syncthing >/dev/null || fail "syncthing is not installed (bash scripts/deps.sh installs it)"
command -v curl >/dev/null || fail "curl is not installed (bash scripts/deps.sh installs it)"
ST_ROOT="$E2E_HOME/syncthing"
ST_DEADLINE=100   # seconds; ctest gives the test a little more, so the cleanup below still runs
source "$(dirname "$0")/syncthing_lib.sh"

stignore="${KAVRIX_SHARE_DIR:-}/sync/kavrix.stignore"
[ -f "$stignore" ] || stignore="$(dirname "$0")/../../resources/sync/kavrix.stignore"
[ -f "$stignore" ] || fail "the shipped kavrix.stignore is missing"

MACHINES=(a b)
declare -A WIN_PID WIN_ID
finish() {
    local m
    for m in "${MACHINES[@]}"; do
        [ -n "${WIN_PID[$m]:-}" ] && { kill "${WIN_PID[$m]}" 2>/dev/null || true; wait "${WIN_PID[$m]}" 2>/dev/null || true; }
    done
    st_stop_all
    cleanup
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

step() { echo "== $* ($SECONDS s)"; }
PASSED=0
FAILED=0
check() {  # check WHAT CMD...: a check of the program's behaviour; the run goes on either way
    local what="$1"; shift
    if "$@"; then echo "PASS: $what"; PASSED=$((PASSED + 1)); else echo "FAIL: $what" >&2; FAILED=$((FAILED + 1)); fi
}

# Each machine: a home of its own (settings, state, runtime folder) with its library.
home_of() { echo "$E2E_HOME/machine-$1"; }
lib_of() { echo "$(home_of "$1")/Documents/Kavrix Library"; }
machine_env() {  # MACHINE_ENV: the environment of MACHINE's programs, as arguments for env
    local h
    h="$(home_of "$1")"
    MACHINE_ENV=("HOME=$h" "XDG_CONFIG_HOME=$h/config" "XDG_DATA_HOME=$h/data"
                 "XDG_STATE_HOME=$h/state" "XDG_CACHE_HOME=$h/cache" "XDG_RUNTIME_DIR=$h/run")
}
on() {  # on MACHINE CMD...: runs CMD with that machine's home
    machine_env "$1"
    shift
    env "${MACHINE_ENV[@]}" "$@"
}
for m in "${MACHINES[@]}"; do
    h="$(home_of "$m")"
    # An existing library folder: the first start copies no example library into it.
    mkdir -p "$h/config" "$h/data" "$h/state" "$h/cache" "$h/run" "$(lib_of "$m")"
    chmod 700 "$h/run"
    echo "XDG_DOCUMENTS_DIR=\"$h/Documents\"" >"$h/config/user-dirs.dirs"
    cp "$stignore" "$(lib_of "$m")/.stignore"
done
NAME="Notes.kvx"

# Every note of MACHINE's note file (or of FILE in its library) as "title<TAB>body", sorted.
notes_of() {
    local file record
    file="$(lib_of "$1")/${2:-$NAME}"
    on "$1" "$CLI" list --format tsv "$file" | tail -n +2 | cut -f1 | while read -r record; do
        on "$1" "$CLI" show --format tsv "$file" "$record" | tail -n +2 | cut -f2,5
    done | sort
}

# Whether every expected note (EXPECTED: "title<TAB>body" lines) is in MACHINE's file (or in the
# union of its files named by the further arguments); names what is missing.
EXPECTED=""
holds_all() {
    local m="$1" have missing
    shift
    have="$(for f in "${@:-$NAME}"; do notes_of "$m" "$f"; done | sort -u)"
    missing="$(comm -23 <(grep -v '^$' <<<"$EXPECTED" | sort -u) <(echo "$have"))"
    [ -z "$missing" ] && return 0
    echo "  machine $m lacks:" >&2
    sed 's/^/    /' <<<"$missing" >&2
    echo "  machine $m holds:" >&2
    sed 's/^/    /' <<<"$have" >&2
    return 1
}
lacks_title() { ! notes_of "$1" | cut -f1 | grep -qxF "$2"; }
readable() { on "$1" "$CLI" list "$(lib_of "$1")/$NAME" >/dev/null; }

# Names Kavrix gives to files that belong to one machine: scratch copies, journals, new copies
# and locks, in this version's form and the earlier one's.
COMPANIONS='(\.kavrix-tmp|-journal|-new|-lock)$|/\.syncthing\..*\.tmp$'
travelled_none() {  # nothing of the kind in either instance's global index
    local m paths found
    for m in "${MACHINES[@]}"; do
        paths="$(st_global_paths "$m")" || { echo "  no index from syncthing $m" >&2; return 1; }
        # The listing itself works: it names the note file.
        grep -qxF "$NAME" <<<"$paths" || { echo "  syncthing $m lists: $paths" >&2; return 1; }
        found="$(grep -E "$COMPANIONS" <<<"$paths" || true)"
        [ -z "$found" ] || { echo "  syncthing $m carries: $found" >&2; return 1; }
    done
}
left_none() {  # nothing of the kind in either library (all windows closed)
    local m found
    for m in "${MACHINES[@]}"; do
        found="$(cd "$(lib_of "$m")" && find . -type f | grep -E "$COMPANIONS" || true)"
        [ -z "$found" ] || { echo "  machine $m keeps: $found" >&2; return 1; }
    done
}
sync_and_check() {
    st_sync
    check "no scratch copy, journal or lock travelled ($1)" travelled_none
}

# The windows. Both show the same file name, so each is found by its process id.
window_of() {
    { xdotool search --all --onlyvisible --pid "${WIN_PID[$1]}" --name '^Kavrix - Notes\.kvx$' 2>/dev/null ||
        true; } | head -1
}
open_window() {
    local m="$1" id=""
    machine_env "$m"
    # env replaces itself with the program: the process id is the window's.
    env "${MACHINE_ENV[@]}" "$KAVRIX" "$(lib_of "$m")/$NAME" >"$(home_of "$m")/kavrix.log" 2>&1 &
    WIN_PID[$m]=$!
    for _ in $(seq 1 100); do
        id="$(window_of "$m")"
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { cat "$(home_of "$m")/kavrix.log" >&2; fail "no window on machine $m"; }
    WIN_ID[$m]="$id"
}
# Ctrl+Q; a message box the program may show meanwhile is closed with Escape (which never
# confirms anything), once, and named.
close_window() {
    local m="$1" pid="${WIN_PID[$1]}" other attempt
    keys "${WIN_ID[$m]}" ctrl+q
    for attempt in 1 2; do
        for _ in $(seq 1 30); do
            kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; WIN_PID[$m]=""; return 0; }
            sleep 0.1
        done
        [ "$attempt" = 2 ] && break
        for other in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
            [ "$other" = "${WIN_ID[$m]}" ] && continue
            echo "  machine $m shows \"$(xdotool getwindowname "$other")\": Escape"
            keys "$other" Escape
        done
        keys "${WIN_ID[$m]}" ctrl+q
    done
    fail "the window on machine $m did not end: $(for w in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do xdotool getwindowname "$w"; done | paste -sd '|')"
}
# The state of MACHINE's note file, to see a save land.
file_sum() { sha1sum <"$(lib_of "$1")/$NAME"; }
# save MACHINE WHAT: Ctrl+S in its window, then waits (up to 5 s) until the note file changed
# and has kept still for a moment, so that the sync that follows carries the save.
save() {
    local m="$1" before now last=""
    before="$(file_sum "$m")"
    keys "${WIN_ID[$m]}" ctrl+s
    for _ in $(seq 1 50); do
        sleep 0.1
        now="$(file_sum "$m")"
        [ "$now" != "$before" ] && [ "$now" = "$last" ] && { echo "PASS: machine $m saved $2"; PASSED=$((PASSED + 1)); return 0; }
        last="$now"
    done
    echo "FAIL: machine $m did not save $2" >&2
    FAILED=$((FAILED + 1))
}
add_note() {  # add_note MACHINE TITLE BODY: Ctrl+Shift+N, the title, Tab, the body, Ctrl+S
    local win="${WIN_ID[$1]}"
    keys "$win" ctrl+shift+n
    sleep 0.3
    type_text "$win" "$2"
    keys "$win" Tab
    type_text "$win" "$3"
    save "$1" "\"$2\""
    EXPECTED+="$2	$3"$'\n'
}
show_nth() {  # show_nth MACHINE N: a click on the first entry of the note list, then N-1 times Down
    local win="${WIN_ID[$1]}" i
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool mousemove --window "$win" 40 92 click 1
    sleep 0.3
    for ((i = 1; i < $2; i++)); do keys "$win" Down; done
    sleep 0.3
}
# A window notices an outside change within a second; this is the time it is given.
let_window_notice() { sleep 1.5; }

step "setup: a note file on machine A, Syncthing on both machines"
printf 'Alpha\tThe first note.\nBravo\tThe second note.\nCharlie\tThe third note.\nDelta\tThe fourth note.\n' \
    >"$E2E_HOME/in.txt"
on a "$CLI" import "$E2E_HOME/in.txt" "$(lib_of a)/$NAME" >/dev/null || fail "kavrix-cli import failed"
EXPECTED="$(tr -d '\r' <"$E2E_HOME/in.txt")"$'\n'
# Files named like companions, as a crashed earlier version would leave them: the ignore file
# must keep them on machine A.
for f in ".Notes.kvx.x1y2.kavrix-tmp" "Notes.kvx-journal" "Notes.kvx-new" "Notes.kvx-lock" \
         "Notes Library/category.log-journal"; do
    echo "stray" >"$(lib_of a)/$f"
done
for m in "${MACHINES[@]}"; do st_make "$m" "$(lib_of "$m")"; done
st_configure
st_start_all
for m in "${MACHINES[@]}"; do
    ignores="$(st_api "$m" GET "/rest/db/ignores?folder=$ST_FOLDER_ID")" || fail "no ignore patterns from syncthing $m"
    [ "$(st_json '(grep { $_ eq "(?d)*.kavrix-tmp" } @{$j->{ignore}}) && !$j->{error} ? 1 : 0' <<<"$ignores")" = 1 ] ||
        fail "syncthing $m did not take the shipped ignore file: $ignores"
done
sync_and_check "setup"
check "machine B received the note file" holds_all b
stayed_home() { ! (cd "$(lib_of b)" && find . -type f | grep -qE "$COMPANIONS"); }
check "the stray companion files stayed on machine A" stayed_home
for f in ".Notes.kvx.x1y2.kavrix-tmp" "Notes.kvx-journal" "Notes.kvx-new" "Notes.kvx-lock" \
         "Notes Library/category.log-journal"; do
    rm "$(lib_of a)/$f"
done

step "windows open on both machines"
for m in "${MACHINES[@]}"; do open_window "$m"; done
# Side by side (there is no window manager to raise a window), so a click lands on its window.
xdotool windowmove "${WIN_ID[a]}" 0 0
xdotool windowmove "${WIN_ID[b]}" 640 0
sleep 0.5

step "(a) A adds a note; it reaches B, whose window then adds one of its own"
add_note a "Echo from A" "Written on machine A."
sync_and_check "a, A's note"
check "(a) A's note reached machine B" holds_all b
let_window_notice
add_note b "Foxtrot from B" "Written on machine B after the sync."
sync_and_check "a, B's note"
for m in "${MACHINES[@]}"; do check "(a) machine $m holds every note" holds_all "$m"; done
let_window_notice

step "(b) B edits Bravo (unsaved) while A adds a note and deletes Alpha"
show_nth b 2                                   # Alpha, Bravo, ...: Bravo
xdotool mousemove --window "${WIN_ID[b]}" 340 240 click 1   # into the body
keys "${WIN_ID[b]}" ctrl+End
type_text "${WIN_ID[b]}" " Edited on B."
EXPECTED="$(sed 's/^Bravo\tThe second note\.$/Bravo\tThe second note. Edited on B./' <<<"$EXPECTED")"$'\n'
add_note a "Golf from A" "Added on A while B was editing."
show_nth a 1                                   # Alpha
keys "${WIN_ID[a]}" Delete
wait_window "Warning! Confirm Delete..." >/dev/null
xdotool key Return
sleep 0.5
EXPECTED="$(grep -v '^Alpha	' <<<"$EXPECTED")"$'\n'
check "(b) machine A deleted Alpha" lacks_title a Alpha
sync_and_check "b, A's changes"
let_window_notice
save b "the edit it made before the sync"
sync_and_check "b, B's edit"
for m in "${MACHINES[@]}"; do
    check "(b) machine $m holds every note, Bravo as edited on B" holds_all "$m"
    check "(b) Alpha stays deleted on machine $m" lacks_title "$m" Alpha
done

step "(c) sync paused: both machines add a note; on resume Syncthing makes a conflict copy"
st_pause
add_note a "Hotel from A" "Added on A while sync was paused."
sleep 1.1   # B's save is the newer one: Syncthing keeps it and makes A's the copy, every run
add_note b "India from B" "Added on B while sync was paused."
for m in "${MACHINES[@]}"; do st_api "$m" POST "/rest/db/scan?folder=$ST_FOLDER_ID" >/dev/null; done
step "(c) sync resumed"
st_resume
sync_and_check "c, after resume"
let_window_notice
step "(c) both windows closed"
for m in "${MACHINES[@]}"; do close_window "$m"; done
conflict="$(cd "$(lib_of a)" && ls -- Notes.sync-conflict-*.kvx 2>/dev/null || true)"
[ "$(wc -w <<<"$conflict")" = 1 ] || fail "expected one conflict copy of $NAME, found: '$conflict' in $(ls -A "$(lib_of a)")"
echo "   conflict copy: $conflict"
for m in "${MACHINES[@]}"; do
    check "(c) no note is lost on machine $m, counting the conflict copy" holds_all "$m" "$NAME" "$conflict"
done
help="$(on a "$CLI" --help || true)"
if grep -qE 'kavrix-cli merge ' <<<"$help"; then
    step "(c) kavrix-cli merge $NAME $conflict on machine A"
    check "(c) kavrix-cli merge succeeds" on a "$CLI" merge "$(lib_of a)/$NAME" "$(lib_of a)/$conflict"
    rm -f -- "$(lib_of a)/$conflict"          # the user puts the copy away once merged
    sync_and_check "c, after the merge"
    for m in "${MACHINES[@]}"; do check "(c) machine $m's note file holds every note" holds_all "$m"; done
    check "(c) the conflict copy is gone on machine B" test ! -e "$(lib_of b)/$conflict"
else
    echo "SKIP: (c) kavrix-cli merge: kavrix-cli --help lists no merge command yet"
fi

step "the end: both windows closed"
check "no scratch copy, journal or lock is left in either library" left_none
for m in "${MACHINES[@]}"; do
    check "kavrix-cli reads machine $m's note file" readable "$m"
done
st_stop_all
echo "$PASSED passed, $FAILED failed ($SECONDS s)"
[ "$FAILED" = 0 ]
