#!/bin/bash
# CPU time a running Quillet takes while nobody uses it: the tray instance with three small
# files open, measured over 60 s from /proc, first with a Quillet window in front, then with
# another program's window in front. Also its resident memory.
# Needs an X display with a window manager (and xdotool, xmessage).
# Usage: bench/idle_cpu.sh BUILD [SECONDS]
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
SECONDS_IDLE=${2:-60}
: "${DISPLAY:?an X display is needed}"
WORK=$(mktemp -d)
mkdir -p "$WORK/data" "$WORK/rt" "$WORK/docs" && chmod 700 "$WORK/rt"
for f in a b c; do printf 'line one\r\nline two\r\n' > "$WORK/docs/$f.txt"; done
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/data QUILLET_RUNTIME_DIR=$WORK/rt
"$BUILD/quillet" > "$WORK/log" 2>&1 &
PID=$!
OTHER=
trap 'kill $PID $OTHER 2> /dev/null; rm -rf "$WORK"' EXIT
sleep 3
for f in a b c; do "$BUILD/quillet" "$WORK/docs/$f.txt" >> "$WORK/log" 2>&1; sleep 1; done
sleep 3

ticks() { awk '{print $14 + $15}' /proc/$PID/stat; }
measure() {
    local t0 t1
    t0=$(ticks)
    sleep "$SECONDS_IDLE"
    t1=$(ticks)
    echo "$1: $((t1 - t0)) ticks ($(( (t1 - t0) * 10 )) ms) in $SECONDS_IDLE s"
}

measure "a Quillet window in front"
xmessage -geometry 200x50+10+10 "another program" & OTHER=$!
sleep 2
xdotool windowactivate --sync "$(xdotool search --name xmessage | head -1)" 2> /dev/null
sleep 2
measure "another program in front"
echo "resident memory: $(awk '/VmRSS/ {print int($2 / 1024)}' /proc/$PID/status) MB"
