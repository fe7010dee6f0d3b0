#!/usr/bin/env bash
# Driven from the keyboard: File > Add Notes From Another Kavrix File, "Open Kavrix File" with
# the source's path typed into the Open dialog, a title chosen with the arrows and added with
# Enter; the note and its attachment folder are then read back from the open file.
source "$(dirname "$0")/e2e_lib.sh"
CLI="${KAVRIX_CLI:?path of kavrix-cli}"

mkdir -p "$LIBRARY"
printf 'Home\tthe open file\n' > "$E2E_HOME/in.txt"
"$CLI" import "$E2E_HOME/in.txt" "$LIBRARY/Trip.kvx" >/dev/null || fail "kavrix-cli import failed"
# The source: notes b, a and c (listed a, b, c); b has an attachment folder with a file.
# (perl is part of every Debian system.)
perl -e '
    sub enc { my $t = shift; join "", map { chr((ord($_) + 7) % 256) } split //, $t }
    sub fld { my ($d, $w) = @_; substr($d . (" " x $w), 0, $w) }
    sub rec { my ($n, $title, $body, $folder, $has) = @_;
        pack("s<", $n) . fld(enc($title // ""), 60) . fld(enc($body // ""), 12000) . fld("", 60)
            . fld($folder // "", 200) . pack("s<", $has // 0) . ("\0" x 76) }
    open my $f, ">:raw", $ARGV[0] or die;
    print $f rec(4), rec(2, "b", "bee body", "F1", 1), rec(3, "a", "ay"), rec(4, "c", "see");
' "$E2E_HOME/Src.kvx"
mkdir -p "$E2E_HOME/Src Library/F1"
echo "attached" > "$E2E_HOME/Src Library/F1/notes.txt"

start_kavrix "$LIBRARY/Trip.kvx"
win="$(wait_window "Kavrix - Trip.kvx")"
menu "$win" f a        # File > Add Notes From Another Kavrix File: "Open Kavrix File" focused
sleep 0.3
keys "$win" space
dialog="$(wait_window "Open")"
type_text "$dialog" "$E2E_HOME/Src.kvx"
keys "$dialog" Return
sleep 0.5
keys "$win" Down Return   # a is chosen first; Down chooses b, Enter adds it
sleep 0.5
menu "$win" f x        # File > Exit
wait_exit

"$CLI" list "$LIBRARY/Trip.kvx" > "$E2E_HOME/list.txt" || fail "kavrix-cli could not read the file"
grep -qP '^3\tb$' "$E2E_HOME/list.txt" || { cat "$E2E_HOME/list.txt" >&2; fail "b was not added"; }
"$CLI" show "$LIBRARY/Trip.kvx" 3 > "$E2E_HOME/show.txt"
grep -qx "bee body" "$E2E_HOME/show.txt" || fail "b's body was not added"
folder="$(sed -n 's/^Attachment folder: //p' "$E2E_HOME/show.txt")"
[ -n "$folder" ] || fail "the added note names no attachment folder"
grep -qx "attached" "$LIBRARY/Trip Library/$folder/notes.txt" || fail "the attached file was not copied"
echo "1 passed, 0 failed"
