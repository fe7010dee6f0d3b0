#!/usr/bin/env bash
# debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER OUT.gz: writes the package's Debian
# changelog, compressed as Debian wants it (gzip -9n: no name, no time stamp), from the
# project's CHANGELOG.md. Each "## VERSION — DATE" release becomes one entry; its "### Heading"
# groups become top-level items and their bullets sub-items, rewrapped to fit 80 columns.
#
# CHANGELOG.md gives dates only, and a Debian changelog wants each entry newer than the one
# below it: releases of one day are dated 12:00 UTC, 12:01 UTC and so on, oldest first. An
# "## Unreleased" section (changes not yet in a release) is no release and is left out.
set -euo pipefail
changelog="$1"
package="$2"
maintainer="$3"
out="$4"
tmp="$(mktemp "$out.XXXXXX")"
trap 'rm -f "$tmp" "$tmp.txt"' EXIT

awk -v package="$package" -v maintainer="$maintainer" '
function plain(s) {
    gsub(/`/, "", s)
    gsub(/\*\*/, "", s)
    # [text](address) -> text
    while (match(s, /\[[^]]*\]\([^)]*\)/)) {
        link = substr(s, RSTART, RLENGTH)
        sub(/\]\(.*$/, "", link)
        s = substr(s, 1, RSTART - 1) substr(link, 2) substr(s, RSTART + RLENGTH)
    }
    return s
}
# Words of text filled into lines of at most 79 columns: the first after lead, the rest after
# an indent of the same width.
function wrap(lead, text,    words, n, i, line, pad, res) {
    n = split(text, words, /[ \t]+/)
    pad = ""
    for (i = length(lead); i > 0; --i) pad = pad " "
    line = lead
    res = ""
    for (i = 1; i <= n; ++i) {
        if (words[i] == "") continue
        if (line != lead && line != pad && length(line) + 1 + length(words[i]) > 79) {
            res = res line "\n"
            line = pad
        }
        line = (line == lead || line == pad) ? line words[i] : line " " words[i]
    }
    return res line "\n"
}
function flush() {
    if (item == "") return
    body[count] = body[count] wrap(inGroup ? "    - " : "  * ", plain(item))
    item = ""
}
/^## / {
    flush()
    unreleased = ($2 == "Unreleased")
    if (unreleased) next
    ++count
    version[count] = $2
    day[count] = $NF
    inGroup = 0
    next
}
count == 0 || unreleased { next }
/^### / {
    flush()
    heading = $0
    sub(/^### +/, "", heading)
    body[count] = body[count] "  * " heading ":\n"
    inGroup = 1
    next
}
/^[-*] / { flush(); item = substr($0, 3); next }
/^[ \t]*$/ { flush(); next }
/^  / && item != "" { item = item " " $0; next }
{ flush(); item = $0 }
END {
    flush()
    # Releases of one day, oldest first: 12:00, 12:01, ...
    for (i = count; i >= 1; --i) minute[i] = seen[day[i]]++
    for (i = 1; i <= count; ++i) {
        cmd = sprintf("date -u -R -d \"%s 12:%02d UTC\"", day[i], minute[i])
        when = ""
        cmd | getline when
        close(cmd)
        if (when == "") { print "no date for " version[i] > "/dev/stderr"; exit 1 }
        printf "%s (%s) unstable; urgency=medium\n\n%s\n -- %s  %s\n", package, version[i],
               body[i], maintainer, when
        if (i < count) printf "\n"
    }
}' "$changelog" >"$tmp.txt"
[ -s "$tmp.txt" ] || { echo "no release in $changelog" >&2; exit 1; }
gzip -9n <"$tmp.txt" >"$tmp"
mv -f "$tmp" "$out"
