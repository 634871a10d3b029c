#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release tarball of HEAD: the same bytes when made twice, its SHA-256 beside it, the commit's files without
# debian/ under tarnwick-VERSION/. Exit status 77 (skipped) outside a git checkout.
set -euo pipefail
root=$1
git -C "$root" rev-parse --verify -q HEAD >/dev/null || { echo "not a git checkout: no commit to release"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$("$root/scripts/dist.sh" HEAD "$work/one")
second=$("$root/scripts/dist.sh" HEAD "$work/two")
cmp "$first" "$second" || { echo "two tarballs of one commit differ"; exit 1; }
(cd "$work/one" && sha256sum -c --quiet "$(basename "$first").sha256")
name=$(basename "$first" .tar.xz)
tar -tJf "$first" > "$work/list"
if grep -v "^$name/" "$work/list"; then echo "files outside $name/"; exit 1; fi
if grep -q "^$name/debian/" "$work/list"; then echo "debian/ is in the upstream tarball"; exit 1; fi
want=$(git -C "$root" ls-tree -r --name-only HEAD | grep -vc '^debian/')
got=$(grep -vc '/$' "$work/list")
[[ $want == "$got" ]] || { echo "the tarball holds $got files, the commit $want outside debian/"; exit 1; }
echo "$(basename "$first"): reproducible, $got files"
