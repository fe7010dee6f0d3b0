#!/usr/bin/env bash
# install_tree.sh BUILD_DIR E2E_LIB: installs the build into a temporary prefix and checks the
# tree, the desktop entry, the metainfo, the MIME type, the icons, the man pages and the bash
# completion, then starts the installed programs.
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

cmake --install "$build" --prefix "$P" >/dev/null || fail "cmake --install failed"

for f in bin/kavrix bin/kavrix-cli; do
    [ -x "$P/$f" ] || fail "$f is not installed as a program"
done
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/man/man1/kavrix.1 share/man/man1/kavrix-cli.1 \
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
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not present: skipped"
fi

metainfo="$P/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names another release"
grep -q "<caption>" "$metainfo" || fail "the metainfo has no screenshot caption"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
    echo "appstreamcli not present: skipped"
fi

# The MIME package builds a database that knows *.kvx.
if command -v update-mime-database >/dev/null; then
    mime_log="$(update-mime-database "$P/share/mime" 2>&1)" || fail "update-mime-database: $mime_log"
    grep -q 'application/x-kavrix-notes:\*\.kvx' "$P/share/mime/globs2" ||
        fail "the MIME database does not map *.kvx"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$P/share/mime/packages/$id.xml" "$metainfo" || fail "XML not well-formed"
fi

for page in kavrix kavrix-cli; do
    man="$P/share/man/man1/$page.1"
    grep -q "^\.TH ${page^^} 1 .*Kavrix $version" "$man" || fail "$page.1 has no title line"
    if command -v groff >/dev/null; then
        warnings="$(groff -man -ww -z "$man" 2>&1)"
        [ -z "$warnings" ] || fail "$page.1: $warnings"
    fi
done

# The licence page of the help says what LICENSE says, word for word.
license="$P/share/doc/kavrix/copyright"
[ -s "$license" ] || fail "the licence is not installed as share/doc/kavrix/copyright"
grep -q '^MIT License$' "$license" || fail "LICENSE is not the MIT licence"
words() { tr -s ' \n' '  '; }
terms="$(sed -n '/^Permission/,$p' "$license" | words)"
page="$(sed -e 's/<[^>]*>//g' "$P/share/kavrix/help/copyright.html" | words)"
[[ "$page" == *"$terms"* ]] || fail "the licence page does not carry the terms of LICENSE"
grep -q 'MIT' "$P/share/kavrix/help/copyright.html" || fail "the licence page does not name MIT"
[ -s "$P/share/doc/kavrix/CHANGELOG.md" ] || fail "CHANGELOG.md is not installed"
# The newest entry of the changelog is this version, released on the date the metainfo gives.
newest="$(grep -m1 '^## ' "$P/share/doc/kavrix/CHANGELOG.md")"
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

# The installed program copies its example library and shows its help pages.
start_kavrix
win="$(wait_window "Kavrix - Temp.kvx")"
[ -f "$LIBRARY/Example.kvx" ] || fail "the example library was not found beside the program"
[ -d "$LIBRARY/Example Library" ] || fail "the example note folder was not found"
menu "$win" h h
wait_window "Kavrix Help" >/dev/null
echo "1 passed, 0 failed"
