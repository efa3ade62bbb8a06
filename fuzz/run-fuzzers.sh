#!/bin/sh
# Runs every fuzz target in FOLDER for SECONDS each, one after the other, on a working corpus
# grown from the committed seeds, and prints one line per target: time, executions, findings.
# Findings (crash-*, leak-*, timeout-*, oom-* inputs) are kept in FOLDER/findings/<target>/.
# Usage: run-fuzzers.sh FOLDER SECONDS [TARGET...]
set -u
folder=$1
seconds=$2
shift 2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
if [ $# -gt 0 ]; then
    targets=$*
else
    targets=$(cd "$folder" && for f in fuzz_*; do [ -f "$f" ] && [ -x "$f" ] && echo "$f"; done)
fi
# The targets write scratch files each run: keep them in memory where that is possible.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
status=0
summary=""
for target in $targets; do
    name=${target#fuzz_}
    work="$folder/corpus/$name"
    findings="$folder/findings/$name"
    mkdir -p "$work" "$findings"
    log="$folder/$target.log"
    echo "== $target: ${seconds}s"
    "$folder/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -max_len=4096 \
        -rss_limit_mb=2048 -artifact_prefix="$findings/" "$work" "$seeds/$name" >"$log" 2>&1
    rc=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    found=$(ls "$findings" | wc -l)
    line="$target: ${seconds}s, ${execs:-?} executions, $found findings (exit $rc)"
    echo "$line"
    summary="$summary$line\n"
    if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        tail -n 30 "$log"
    fi
done
echo "== summary"
printf "$summary"
exit $status
