#!/usr/bin/env bash
# A relative note file on the command line is the one in the folder the program was started
# in (not a new file of that name in Documents), and a note file name given by itself that is
# not there is taken from Documents.
source "$(dirname "$0")/e2e_lib.sh"

work="$E2E_HOME/work"
mkdir -p "$work"
cp "$KAVRIX_SHARE_DIR/UserFiles/Example.kvx" "$work/rel.kvx"
before="$(md5sum <"$work/rel.kvx")"

cd "$work"
start_kavrix rel.kvx
win="$(wait_window "Kavrix - rel.kvx")"
menu "$win" f x
wait_exit
grep -qxF "$(setting Op3 "$work/rel.kvx")" "$SETTINGS" || fail "the file opened was not $work/rel.kvx: $(cat "$SETTINGS")"
[ ! -e "$E2E_HOME/Documents/rel.kvx" ] || fail "a new rel.kvx was made in Documents"
[ "$(md5sum <"$work/rel.kvx")" = "$before" ] || fail "opening the file changed it"

# A bare name that is not in the start folder: Documents, as before.
cp "$work/rel.kvx" "$E2E_HOME/Documents/other.kvx"
start_kavrix other.kvx
win="$(wait_window "Kavrix - other.kvx")"
menu "$win" f x
wait_exit
# It is kept as given, so the next start finds it in Documents again.
grep -qxF "$(setting Op3 other.kvx)" "$SETTINGS" || fail "a bare name was not kept: $(cat "$SETTINGS")"
[ ! -e "$work/other.kvx" ] || fail "a new other.kvx was made in the start folder"
echo "1 passed, 0 failed"
