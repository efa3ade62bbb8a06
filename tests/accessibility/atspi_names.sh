#!/bin/sh
# atspi_names.sh QUILLET WALKER: starts Quillet with a plain note and a sectioned book under a
# private X server, session bus and accessibility bus, and lets WALKER (atspi_walk.py) walk
# both windows as a screen reader would. Exit 77 (skipped) when a tool it needs is missing.
set -u
quillet=$1 walker=$2
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

tmp=$(mktemp -d) || exit 1
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/run"
chmod 700 "$tmp/run"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
  XDG_RUNTIME_DIR="$tmp/run"
printf 'A note\nwith two lines\n' >"$tmp/home/note.txt"
printf '[Sections]\r\nCount=2\r\n1=Chapter One\r\n2=Chapter Two\r\n[Chapter One]\r\n0=It was night.\r\n[Chapter Two]\r\n0=Morning came.\r\n' \
  >"$tmp/home/book.stxt"

Xvfb -displayfd 3 -screen 0 1366x850x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$tmp/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_LOGGING_RULES

# The accessibility bus lives inside a session bus of its own, so nothing of the machine's
# desktop is reached.
dbus-run-session -- sh -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  "$1" "$3" "$4" >"$5/quillet.log" 2>&1 &
  app=$!
  /usr/bin/python3 "$2" 2
  rc=$?
  kill $app $bus 2>/dev/null
  exit $rc' "$launcher" "$quillet" "$walker" "$tmp/home/note.txt" "$tmp/home/book.stxt" "$tmp" \
  2>&1 | grep -v "fd limit"
