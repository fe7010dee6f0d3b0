#!/usr/bin/env bash
# package_deb.sh BUILD_DIR VERSION: makes the .deb with CPack into a temporary folder and checks
# its control data (name, version, dependencies found from the libraries) and its content, and
# has lintian find no error and no warning in it.
set -euo pipefail
build="$1"
version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "dpkg-deb or dpkg-shlibdeps not present: skipped"
    exit 0
fi
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack"; }
deb="$out/kavrix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kavrix ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version)"
depends="$(field Depends)"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libsodium23; do
    [[ ",$depends" == *", $lib"* || "$depends" == "$lib"* ]] || fail "Depends lacks $lib: $depends"
done

content="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/bin/kavrix ./usr/bin/kavrix-cli ./usr/share/applications/org.kavrix.Kavrix.desktop \
         ./usr/share/metainfo/org.kavrix.Kavrix.metainfo.xml \
         ./usr/share/mime/packages/org.kavrix.Kavrix.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.kavrix.Kavrix.svg \
         ./usr/share/man/man1/kavrix.1.gz ./usr/share/man/man1/kavrix-cli.1.gz \
         ./usr/share/bash-completion/completions/kavrix-cli ./usr/share/doc/kavrix/copyright \
         ./usr/share/doc/kavrix/changelog.gz \
         ./usr/share/kavrix/help/index.html ./usr/share/kavrix/UserFiles/Example.kvx \
         ./usr/share/kavrix/sync/kavrix.stignore; do
    grep -qxF "$f" <<<"$content" || fail "the package lacks $f"
done
# Only the two programs; no test or build helper.
[ "$(grep -c '^\./usr/bin/.' <<<"$content")" = 2 ] || fail "extra programs: $(grep '^\./usr/bin/.' <<<"$content")"
# No placeholder stands in for a web site the project does not have.
[ -z "$(field Homepage)" ] || fail "the package names a homepage: $(field Homepage)"
! grep -qi 'example\.com' <<<"$(field Maintainer)" || fail "placeholder maintainer: $(field Maintainer)"

# lintian: no error and no warning (the informational tags are shown, not counted).
if command -v lintian >/dev/null; then
    lintian_ok=true
    lintian --fail-on error,warning --display-info "$deb" >"$out/lintian.log" 2>&1 || lintian_ok=false
    cat "$out/lintian.log"
    $lintian_ok && ! grep -q '^[EW]: ' "$out/lintian.log" || fail "lintian found errors or warnings"
else
    echo "lintian not present: skipped"
fi
echo "1 passed, 0 failed"
