#!/bin/bash
# Times `quillet FILE` from process start to its window visible with the file in, for a
# generated 50 MB file and for a 10-line file, beside the floor of handing the same 50 MB to
# a bare editor component; reports the peak resident memory of the big run.
# Needs an X display (Xvfb with a window manager). Usage: bench/start_bigfile.sh BUILD [RUNS]
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
RUNS=${2:-5}
: "${DISPLAY:?an X display is needed}"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
yes $'lorem ipsum dolor sit amet, caf\xc3\xa9 \xe2\x82\xac\ttab consectetur adipiscing' |
    head -c 50000000 > "$WORK/big.txt"
for i in $(seq 10); do echo "line $i"; done > "$WORK/small.txt"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One start: prints "milliseconds-to-the-file-in peak-kB milliseconds-to-a-first-window".
start_once() {
    local file=$1 name
    name=$(basename "$file")
    local run="$WORK/run-$RANDOM"
    mkdir -p "$run/data" "$run/rt" && chmod 700 "$run/rt"
    local t0 pid t1 peak first=
    t0=$(now_ms)
    XDG_DATA_HOME=$run/data XDG_CONFIG_HOME=$run/data QUILLET_RUNTIME_DIR=$run/rt \
        "$BUILD/quillet" "$file" > "$run/log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^Quillet \[$name\]\$" > /dev/null 2>&1; do
        if [ -z "$first" ] && xdotool search --onlyvisible --name "^Quillet \[$name\]" \
            > /dev/null 2>&1; then
            first=$(($(now_ms) - t0))
        fi
        sleep 0.01
    done
    t1=$(now_ms)
    peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill $pid; wait $pid 2> /dev/null
    echo "$((t1 - t0)) $peak ${first:-$((t1 - t0))}"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

small=$(for i in $(seq "$RUNS"); do start_once "$WORK/small.txt" | cut -d' ' -f1; done | median)
big_runs=$(for i in $(seq "$RUNS"); do start_once "$WORK/big.txt"; done)
big=$(echo "$big_runs" | cut -d' ' -f1 | median)
shown=$(echo "$big_runs" | cut -d' ' -f3 | median)
peak=$(echo "$big_runs" | cut -d' ' -f2 | sort -n | tail -1)
settext=$("$BUILD/bench/bench_settext" "$WORK/big.txt" "$RUNS")
size_kb=$(( $(stat -c %s "$WORK/big.txt") / 1024 ))
echo "10-line file start:        $small ms"
echo "bare SCI_SETTEXT of 50 MB: $settext ms"
echo "50 MB file start:          $big ms (a window saying it is opening after $shown ms)"
awk -v b="$big" -v s="$small" -v t="$settext" \
    'BEGIN {printf "ratio to (SETTEXT + 10-line start): %.2f (goal <= 1.3)\n", b / (s + t)}'
awk -v p="$peak" -v f="$size_kb" \
    'BEGIN {printf "peak resident memory: %d MB, %.2f times the file (goal <= 2.5)\n", p / 1024, p / f}'
