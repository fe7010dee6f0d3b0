#!/usr/bin/env bash
# Installs the Debian packages Kavrix needs to build, run and test, when any is missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
      libqt6svg6 libsodium-dev clang libclang-rt-14-dev xvfb xauth xdotool imagemagick poppler-utils
      fonts-dejavu-core libgl1-mesa-dev desktop-file-utils appstream shared-mime-info lintian
      libxml2-utils groff-base dpkg-dev file clang-format-14 qt6-image-formats-plugins x11-utils
      qt6-tools-dev qt6-l10n-tools syncthing curl locales)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# A locale whose numbers take a decimal comma, so that tests see what a German desktop does to
# the C library's number formatting.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    $SUDO locale-gen >/dev/null
fi
