#!/usr/bin/env bash
# install_tree.sh BUILD_DIR E2E_LIB: installs the build into a temporary prefix and checks the
# tree, the desktop entry, the metainfo, the MIME type, the icons, the man pages, the Debian
# documents and the bash completion, then starts the installed programs; at the end installs
# again over the first install and uninstalls, which leaves the prefix as it was before.
set -euo pipefail
build="$1"
prefix_tmp="$(mktemp -d)"
export KAVRIX="$prefix_tmp/bin/kavrix"
# The installed program must find its data by itself.
unset KAVRIX_SHARE_DIR
source "$2"
trap 'cleanup; rm -rf "$prefix_tmp"' EXIT
P="$prefix_tmp"
id=org.kavrix.Kavrix
version="${KAVRIX_VERSION:?}"

# Before the install: a folder the install uses, empty, and one holding another program's file.
# Both stay when Kavrix is uninstalled.
mkdir -p "$P/share/applications" "$P/share/man/man1"
echo "other" >"$P/share/man/man1/other.1"
before="$(cd "$P" && find . | LC_ALL=C sort)"

cmake --install "$build" --prefix "$P" >/dev/null || fail "cmake --install failed"

# Compressed with the greatest compression, without the file's name or time (gzip -9n): the
# header is magic, deflate, no flags, time 0, "slowest", Unix.
gzip_9n() {
    [ "$(head -c 10 "$1" | od -An -tx1 | tr -d ' \n')" = 1f8b0800000000000203 ] ||
        fail "${1#"$P"/} is not compressed with gzip -9n"
}

for f in bin/kavrix bin/kavrix-cli; do
    [ -x "$P/$f" ] || fail "$f is not installed as a program"
done
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/man/man1/kavrix.1.gz share/man/man1/kavrix-cli.1.gz \
         share/doc/kavrix/changelog.gz share/doc/kavrix/copyright \
         share/bash-completion/completions/kavrix-cli share/bash-completion/completions/kavrix \
         share/kavrix/help/index.html share/kavrix/help/topics.txt \
         share/kavrix/sync/kavrix.stignore share/kavrix/sync/sync-exclude.lst \
         share/kavrix/UserFiles/Example.kvx; do
    [ -s "$P/$f" ] || fail "$f is missing or empty"
done
[ -d "$P/share/kavrix/UserFiles/Example Library" ] || fail "the example note folder is missing"
# Build helpers stay out of the installed tree.
[ -z "$(ls "$P/bin" | grep -vx -e kavrix -e kavrix-cli)" ] || fail "extra programs in bin: $(ls "$P/bin")"

desktop="$P/share/applications/$id.desktop"
grep -qx 'Exec=kavrix %f' "$desktop" || fail "the desktop entry does not start kavrix %f"
grep -qx 'MimeType=application/x-kavrix-notes;' "$desktop" || fail "no MimeType in the desktop entry"
grep -qx 'Icon=org.kavrix.Kavrix' "$desktop" || fail "the desktop entry names another icon"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not present: skipped"
fi

metainfo="$P/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names another release"
# The project has no web site: no address stands in for one.
! grep -q 'example\.\(com\|org\|net\)' "$metainfo" "$desktop" || fail "a placeholder address is left"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
    echo "appstreamcli not present: skipped"
fi

# After an install into a prefix, the README's two commands make the desktop know the file type
# and the program that opens it (here on a copy, so the uninstall below finds only the install).
databases="$(mktemp -d)"
cp -r "$P/share/mime" "$P/share/applications" "$databases/"
if command -v update-mime-database >/dev/null; then
    mime_log="$(update-mime-database "$databases/mime" 2>&1)" || fail "update-mime-database: $mime_log"
    grep -q 'application/x-kavrix-notes:\*\.kvx' "$databases/mime/globs2" ||
        fail "the MIME database does not map *.kvx"
fi
if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$databases/applications" || fail "update-desktop-database"
    grep -qx "application/x-kavrix-notes=$id.desktop;" "$databases/applications/mimeinfo.cache" ||
        fail "the desktop database does not open *.kvx with Kavrix"
fi
rm -rf "$databases"
if command -v xmllint >/dev/null; then
    xmllint --noout "$P/share/mime/packages/$id.xml" "$metainfo" || fail "XML not well-formed"
fi

for page in kavrix kavrix-cli; do
    man="$P/share/man/man1/$page.1.gz"
    gzip_9n "$man"
    zcat "$man" | grep -q "^\.TH ${page^^} 1 .*Kavrix $version" || fail "$page.1 has no title line"
    if command -v groff >/dev/null; then
        warnings="$(zcat "$man" | groff -man -ww -z 2>&1)"
        [ -z "$warnings" ] || fail "$page.1: $warnings"
    fi
done

# The copyright file, in Debian's machine-readable form, carries the terms of LICENSE word for
# word, and so does the licence page of the help.
license="$P/share/doc/kavrix/copyright"
head -1 "$license" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable form"
grep -qx 'Files: \*' "$license" || fail "the copyright file has no Files: paragraph"
grep -qx 'Copyright: 2026 The Kavrix developers' "$license" || fail "the copyright file names no holder"
grep -qx 'License: Expat' "$license" || fail "the copyright file does not name the MIT (Expat) licence"
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
words() { tr -s ' \n' '  '; }
terms="$(sed -n '/^Permission/,$p' "$source_dir/LICENSE" | words)"
[ -n "$terms" ] || fail "LICENSE has no terms"
debian_terms="$(sed -n '/^License:/,$p' "$license" | sed -e '1d' -e 's/^ //' -e 's/^\.$//' | words)"
[ "$debian_terms" = "$terms" ] || fail "the copyright file does not carry the terms of LICENSE"
page="$(sed -e 's/<[^>]*>//g' "$P/share/kavrix/help/copyright.html" | words)"
[[ "$page" == *"$terms"* ]] || fail "the licence page does not carry the terms of LICENSE"
grep -q 'MIT' "$P/share/kavrix/help/copyright.html" || fail "the licence page does not name MIT"

# The Debian changelog: one entry a release of CHANGELOG.md, the newest this version.
debian_changelog="$P/share/doc/kavrix/changelog.gz"
gzip_9n "$debian_changelog"
zcat "$debian_changelog" | head -1 | grep -qxF "kavrix ($version) unstable; urgency=medium" ||
    fail "the Debian changelog starts with: $(zcat "$debian_changelog" | head -1)"
# An "## Unreleased" section is no release.
releases() { grep '^## ' "$1" | grep -v '^## Unreleased'; }
[ "$(zcat "$debian_changelog" | grep -c '^kavrix (')" = "$(releases "$source_dir/CHANGELOG.md" | wc -l)" ] ||
    fail "the Debian changelog does not have one entry a release"
if command -v dpkg-parsechangelog >/dev/null; then
    parsed="$(zcat "$debian_changelog" | dpkg-parsechangelog -l - -S Version 2>&1)"
    [ "$parsed" = "$version" ] || fail "dpkg-parsechangelog: $parsed"
fi
[ -s "$P/share/doc/kavrix/CHANGELOG.md" ] || fail "CHANGELOG.md is not installed"
# The newest entry of the changelog is this version, released on the date the metainfo gives.
newest="$(releases "$P/share/doc/kavrix/CHANGELOG.md" | sed -n 1p)"
[[ "$newest" == "## $version "* ]] || fail "the changelog starts with '$newest', not $version"
grep -q "<release version=\"$version\" date=\"${newest##* }\"" "$metainfo" ||
    fail "the changelog's date ${newest##* } is not the metainfo's release date"

# The completion offers the commands, the options of each, and the formats after --format.
completes() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
             complete -p kavrix-cli >/dev/null; _kavrix_cli; echo "${COMPREPLY[*]}"' \
        _ "$P/share/bash-completion/completions/kavrix-cli" "$@"
}
[ "$(completes kavrix-cli s)" = "show search set" ] || fail "completion of commands: $(completes kavrix-cli s)"
[ "$(completes kavrix-cli add x.kvx --b)" = "--body-file" ] || fail "completion of add's options"
[ "$(completes kavrix-cli list x.kvx --b)" = "" ] || fail "completion of list's options"
[ "$(completes kavrix-cli list x.kvx --format j)" = "json" ] || fail "completion of --format"
[ "$(completes kavrix-cli --format json sh)" = "show" ] || fail "completion after --format json"
kavrix_completes="$(bash -c 'source "$1"; COMP_WORDS=(kavrix --v); COMP_CWORD=1; _kavrix;
                             echo "${COMPREPLY[*]}"' _ "$P/share/bash-completion/completions/kavrix")"
[ "$kavrix_completes" = "--version" ] || fail "completion of kavrix's options: $kavrix_completes"

# The installed programs run, print their version and create nothing.
[ "$("$P/bin/kavrix" --version)" = "kavrix $version" ] || fail "kavrix --version"
[ "$("$P/bin/kavrix-cli" --version)" = "kavrix-cli $version" ] || fail "kavrix-cli --version"
[ ! -e "$XDG_CONFIG_HOME/kavrix" ] || fail "kavrix --version wrote settings"
[ -z "$(ls -A "$E2E_HOME/Documents")" ] || fail "kavrix --version made a library folder"
"$P/bin/kavrix-cli" list "$P/share/kavrix/UserFiles/Example.kvx" >/dev/null ||
    fail "the installed kavrix-cli cannot read the example"
# kavrix-cli finds its translations beside it: German help on a German desktop, English in C.
help_de="$(LANG=de_DE.UTF-8 LC_ALL= "$P/bin/kavrix-cli" --help)"
[ "${help_de%%$'\n'*}" = "Aufruf: kavrix-cli list FILE" ] ||
    fail "the installed kavrix-cli does not speak German: ${help_de%%$'\n'*}"
help_c="$(LANG=de_DE.UTF-8 LC_ALL=C "$P/bin/kavrix-cli" --help)"
[ "${help_c%%$'\n'*}" = "Usage: kavrix-cli list FILE" ] ||
    fail "the installed kavrix-cli is not English in the C locale: ${help_c%%$'\n'*}"

# The installed program copies its example library and shows its help pages.
start_kavrix
win="$(wait_window "Kavrix - Temp.kvx")"
[ "$(window_class "$win")" = "$wm_class" ] ||
    fail "the window's class '$(window_class "$win")' is not the desktop entry's $wm_class"
[ -f "$LIBRARY/Example.kvx" ] || fail "the example library was not found beside the program"
[ -d "$LIBRARY/Example Library" ] || fail "the example note folder was not found"
menu "$win" h h
wait_window "Kavrix Help" >/dev/null
kill "$KAVRIX_PID"
wait "$KAVRIX_PID" 2>/dev/null || true
KAVRIX_PID=""

# Installed again over itself (an update), then uninstalled: every file and every folder the
# installs made are gone; the folders that were there before stay, with the other file.
cmake --install "$build" --prefix "$P" >/dev/null || fail "the second cmake --install failed"
uninstall_log="$(cmake -P "$build/uninstall.cmake" 2>&1)" || fail "uninstall: $uninstall_log"
after="$(cd "$P" && find . | LC_ALL=C sort)"
[ "$after" = "$before" ] || fail "the uninstall left: $(diff <(echo "$before") <(echo "$after"))"

# A staged install (DESTDIR, as cpack makes one) is removed only with the same DESTDIR: without
# it the uninstall removes nothing (it would reach for the system's own files). The prefix is
# one the system does not have, should that ever fail.
stage="$P/stage"
mkdir "$stage"
staged_prefix="/opt/kavrix-install-test-$$"
DESTDIR="$stage" cmake --install "$build" --prefix "$staged_prefix" >/dev/null ||
    fail "cmake --install into DESTDIR failed"
[ -x "$stage$staged_prefix/bin/kavrix" ] || fail "nothing was installed into DESTDIR"
! cmake -P "$build/uninstall.cmake" >/dev/null 2>&1 || fail "uninstall without DESTDIR ran"
[ -x "$stage$staged_prefix/bin/kavrix" ] || fail "uninstall without DESTDIR removed files"
DESTDIR="$stage" cmake -P "$build/uninstall.cmake" >/dev/null || fail "uninstall with DESTDIR"
[ -z "$(ls -A "$stage")" ] || fail "the staged uninstall left: $(cd "$stage" && find .)"
echo "1 passed, 0 failed"
