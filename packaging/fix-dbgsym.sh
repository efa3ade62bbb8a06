#!/usr/bin/env bash
# fix-dbgsym.sh BUILD_DIR: mends the debug-symbols package CPack made there. CMake 3.25 writes
# the build folder's absolute paths into its md5sums, so dpkg and debsums could not check the
# files; and like the -dbgsym packages of Debian's own tools, its doc folder is a link to the
# main package's, whose copyright and changelog cover it.
set -euo pipefail
build=$1
shopt -s nullglob
for ddeb in "$build"/quillet-dbgsym_*.ddeb; do
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  dpkg-deb -R "$ddeb" "$work/root"
  (cd "$work/root" && find usr -type f -printf '%P\n' | sort |
     sed 's|^|usr/|' | xargs -r md5sum > DEBIAN/md5sums)
  mkdir -p "$work/root/usr/share/doc"
  ln -sfn quillet "$work/root/usr/share/doc/quillet-dbgsym"
  dpkg-deb --root-owner-group -Zxz -b "$work/root" "$ddeb" >/dev/null
  rm -rf "$work"
  trap - EXIT
  echo "fix-dbgsym: $ddeb"
done
