#!/usr/bin/env bash
# check-install.sh BUILD_DIR: installs the build into a throw-away DESTDIR under /usr and
# checks that everything a desktop needs is there and valid: the programs run, the menu
# entry and AppStream data pass their validators, the file types compile, the manual pages
# and the completion are readable.
set -euo pipefail
build=$1
id=io.github.quillet.Quillet
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr

for f in bin/quillet bin/quillet-doc share/quillet/quillet-help.html \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/quillet.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png \
         share/icons/hicolor/scalable/actions/quillet-section-add.svg \
         share/man/man1/quillet.1.gz share/man/man1/quillet-doc.1.gz \
         share/bash-completion/completions/quillet-doc \
         share/doc/quillet/copyright share/doc/quillet/changelog.Debian.gz \
         share/doc/quillet/changelog.gz; do
  [ -s "$root/$f" ] || fail "not installed: $f"
done

[ -n "$(find "$root/lib" -path '*/quillet/quillet-gui.so' -size +0 2>/dev/null)" ] \
  || fail "not installed: the windowed part (quillet-gui.so)"
[ -n "$(find "$root/lib" -path '*/quillet/quillet-pdf.so' -size +0 2>/dev/null)" ] \
  || fail "not installed: the PDF export of quillet-doc (quillet-pdf.so)"
"$root/bin/quillet" --version | grep -qx "quillet [0-9.]*" || fail "quillet --version"
"$root/bin/quillet-doc" --version | grep -qx "quillet-doc [0-9.]*" || fail "quillet-doc --version"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$dest/as.log" 2>&1 \
  || { cat "$dest/as.log"; fail "appstreamcli validate"; }
# The newest release in the AppStream data is the version being built.
version=$("$root/bin/quillet" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo has no <release> for $version"
update-mime-database "$root/share/mime" || fail "update-mime-database"
grep -q "application/x-quillet-ctd" "$root/share/mime/types" || fail "no CTD type in the mime database"

for page in quillet quillet-doc; do
  text=$(gzip -dc "$root/share/man/man1/$page.1.gz") || fail "$page.1.gz"
  grep -q '^\.SH EXIT STATUS' <<<"$text" || fail "$page(1) has no EXIT STATUS"
  grep -q '@' <<<"$text" && fail "$page(1) has an unreplaced @VARIABLE@"
done
bash -n "$root/share/bash-completion/completions/quillet-doc" || fail "completion syntax"

[ $status -eq 0 ] && echo "installed tree complete and valid"
exit $status
