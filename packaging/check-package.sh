#!/usr/bin/env bash
# check-package.sh BUILD_DIR: runs lintian on the Debian package built there (when lintian is
# installed). The package is made by CPack, not from a debian/ folder, so the tags that need
# a real maintainer and an archive upload are suppressed here and listed, not hidden:
#   maintainer-address-is-on-localhost, bogus-mail-host(-in-debian-changelog): the contact
#                                                     is a placeholder
#   initial-upload-closes-no-bugs                         no bug tracker entry to close
# Left as information: `Seperator` is the spelling of a stored settings key, and the .comment
# sections CPack's strip keeps are harmless.
set -euo pipefail
build=$1
shopt -s nullglob
debs=("$build"/quillet_*.deb "$build"/quillet-dbgsym_*.ddeb)
[ ${#debs[@]} -gt 0 ] || { echo "check-package: no package in $build" >&2; exit 1; }
if ! command -v lintian >/dev/null; then
  echo "check-package: lintian is not installed; skipping (apt-get install lintian)"
  exit 0
fi
lintian --info --display-info --pedantic \
  --suppress-tags maintainer-address-is-on-localhost,bogus-mail-host,bogus-mail-host-in-debian-changelog,initial-upload-closes-no-bugs \
  "${debs[@]}"
echo "lintian: finished; any tag listed above is one to look at"
