#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages from debian/: OUT/tarnwick_VERSION_ARCH.deb and its -dbgsym, the source package
# (.dsc and its tarballs), with the .changes and .buildinfo files (OUT is build/package unless given).
# dpkg-buildpackage writes beside the tree it builds, so it builds a copy of this one in OUT/src.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh package
out=$(realpath -m "${1:-build/package}")
version=$(dpkg-parsechangelog -S Version)
src=$out/src/tarnwick-${version%-*}

rm -rf "$out/src" "$out"/tarnwick*_"${version%-*}"[-.]*
mkdir -p "$src"
# The tree as git sees it (tracked and new files, none it ignores), else everything but the build trees.
if git rev-parse --show-toplevel >/dev/null 2>&1; then
  git ls-files -z -co --exclude-standard | while IFS= read -r -d '' f; do
    [[ -e $f || -L $f ]] && printf '%s\0' "$f"
  done | tar -c --null -T - | tar -x -C "$src"
else
  tar -c --exclude=./build --exclude=./.git . | tar -x -C "$src"
fi

# The upstream tarball is this tree without debian/, so the source package (.dsc) comes along with the binaries.
epoch=$(dpkg-parsechangelog -S Timestamp)
tar -c -C "$out/src" --exclude="tarnwick-${version%-*}/debian" --sort=name --mtime="@$epoch" --owner=0 --group=0 \
  --numeric-owner "tarnwick-${version%-*}" | xz -9 > "$out/src/tarnwick_${version%-*}.orig.tar.xz"

# DEB_BUILD_OPTIONS=parallel=N sets the build's jobs, as everywhere in Debian; otherwise one per processor.
jobs=(-J"$(nproc)")
[[ " ${DEB_BUILD_OPTIONS:-} " =~ [[:space:]]parallel=[0-9]+[[:space:]] ]] && jobs=()
(cd "$src" && dpkg-buildpackage -us -uc "${jobs[@]}")
mv "$out"/src/tarnwick*_"${version%-*}"[-.]* "$out"/
rm -rf "$out/src"
ls "$out"/tarnwick*_"$version"_*.deb
