#!/usr/bin/env bash
# screenshots.sh OUTDIR [BUILDDIR]: pictures of Quillet's windows, dialogs and ribbon tabs at
# full and half screen width, in a light and in a dark palette, on a throw-away desktop
# (Xvfb 1366x850, openbox, a tray). OUTDIR must lie outside the source tree.
#
# The dark run is a desktop whose colour scheme is dark, as a KDE user's is: Qt reads the
# palette from kdeglobals in the (throw-away) configuration folder, so the program is looked
# at exactly as it follows a desktop's colours, with no switch of its own.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: screenshots.sh OUTDIR [BUILDDIR]}
build=${2:-$here/build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
case "$out/" in "$here"/*) echo "screenshots.sh: $out lies inside the source tree" >&2; exit 2;; esac
cmake --build "$build" --target shots_driver >/dev/null
driver=$build/shots_driver

export DESKTOP_STATE=${DESKTOP_STATE:-$(mktemp -u -t quillet-shots.XXXXXX).state}
eval "$(/work/shared/tools/desktop.sh start --tray)"
trap '/work/shared/tools/desktop.sh stop' EXIT

work=$(mktemp -d -t quillet-shots-files.XXXXXX)
trap '/work/shared/tools/desktop.sh stop; rm -rf "$work"' EXIT
run() { # TAG, then environment assignments
  local tag=$1; shift
  rm -rf "$XDG_DATA_HOME/Quillet" "$XDG_DATA_HOME/quillet"
  env "$@" "$driver" "$out" "$tag" "$work" >"$work/$tag.log" 2>&1 ||
    { echo "driver failed ($tag):" >&2; cat "$work/$tag.log" >&2; return 1; }
  grep -c '\.png$' "$work/$tag.log" | sed "s/^/$tag: /; s/\$/ pictures/"
}

run light QT_QPA_PLATFORM=xcb

mkdir -p "$XDG_CONFIG_HOME"
cat >"$XDG_CONFIG_HOME/kdeglobals" <<'INI'
[General]
ColorScheme=Dark
widgetStyle=Fusion

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=232,232,232

[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=232,232,232
ForegroundInactive=160,160,160

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=232,232,232

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=255,255,255

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=232,232,232
INI
run dark QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
echo "pictures in $out"
