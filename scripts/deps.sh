#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages to build and run the game ("run"), also to make its Debian package ("package"),
# or to test all of it ("test").
set -euo pipefail

# qt6-wayland: a Wayland session runs the game natively; the private headers, libwayland and xcb reach the display.
# libfontconfig-dev: the font configuration is loaded while the toolkit starts.
# librsvg2-bin: rsvg-convert renders the icon set from its drawing.
# libharfbuzz-dev: the text cache asks the font's shaping library whether shaping only kerns.
# libsdl2-dev: the game controllers, SDL 2's headers at build time; its library (libsdl2-2.0-0) is opened at run time.
# qt6-tools-dev, qt6-l10n-tools: lupdate and lrelease for the translations; qt6-translations-l10n: Qt's own.
# gettext, appstream: the desktop entry's and the metainfo's translations (appstream's rules name its keywords and
# release notes); po4a: the manual's.
run_packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-base-private-dev libwayland-dev libxcb1-dev qt6-wayland
  libasound2-dev libfontconfig-dev fonts-liberation2 fonts-comic-neue librsvg2-bin libharfbuzz-dev libsdl2-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream po4a)
# dpkg-dev, debhelper and file: the Debian source package is built with dpkg-buildpackage and dh.
package_packages=(dpkg-dev debhelper file fakeroot)
# openbox, weston and xwayland: the desktops the real-window tests run on besides a bare X server.
# python3-fonttools: the font fixtures; dbus, at-spi2-core, python3-pyatspi: the accessible tree as a screen
# reader reads it; chromium: the home pages in a real browser; orca: the screen reader itself; autopkgtest: the
# package's own tests of the installed game; debootstrap: a clean Debian in which the package is built with only its
# Build-Depends; xdg-utils and shared-mime-info: the desktop's view of the lap file's type.
test_packages=(xvfb xdotool imagemagick x11-utils libx11-dev python3 desktop-file-utils
  libbenchmark-dev openbox weston xwayland appstream lintian man-db python3-fonttools dbus at-spi2-core
  python3-pyatspi chromium orca autopkgtest debootstrap xdg-utils
  shared-mime-info)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != installed ]]; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
if [[ $EUID -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "$0: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
# Another install may hold the package lock for a while (a desktop updater, a parallel build): wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q "${missing[@]}"
