#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the release tarball of a commit: OUT/tarnwick-VERSION.tar.xz with its SHA-256 in tarnwick-VERSION.tar.xz.sha256
# (COMMIT is HEAD and OUT build/dist unless given). VERSION is the project's, from that commit's CMakeLists.txt. The
# tarball holds the commit's files under tarnwick-VERSION/, without debian/ (the distribution's own), and is the same
# byte for byte whenever and wherever it is made: git archive dates every file by the commit, xz runs one thread.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
out=$(realpath -m "${2:-build/dist}")
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project(Tarnwick VERSION \([0-9][0-9.]*\) .*/\1/p')
[[ -n $version ]] || { echo "$0: no project version in $commit's CMakeLists.txt" >&2; exit 1; }
name=tarnwick-$version

mkdir -p "$out"
git -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit" -- . ':(exclude)debian' \
  | xz -9 --threads=1 > "$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
(cd "$out" && sha256sum "$name.tar.xz" > "$name.tar.xz.sha256")
echo "$out/$name.tar.xz"
