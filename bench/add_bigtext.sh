#!/bin/bash
# `quillet-doc add` to a big text file: the file is copied in pieces into its replacement,
# so the peak resident memory (VmHWM, from GNU time's maximum resident set size) stays flat
# whatever the file's size, and the time stays near that of copying the same file, measured
# in the same run: `cp` alone, and `cp` followed by an fdatasync of the copy, which is what
# the add does too before its rename (the floor that counts for a durable write). Two files: one already ending its lines with CR LF, one with
# LF (whose lines the add turns into CR LF, growing the copy). The first is copied by the system,
# cloned where the file system shares blocks (btrfs, XFS): run with TMPDIR on such a file system
# to see that case; there cp clones too, so a copy without sharing is measured beside it.
#
# Usage: bench/add_bigtext.sh [QUILLET_DOC] [MEGABYTES]
#   QUILLET_DOC  the quillet-doc executable (default build/quillet-doc)
#   MEGABYTES    the size of the text file (default 300)
set -u
doc=${1:-build/quillet-doc}
mb=${2:-300}
[ -x "$doc" ] || { echo "no executable $doc" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is missing" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-bigadd.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QUILLET_TEMP_DIR="$work/temp" QUILLET_EXE_DIR="$work/exe" XDG_DATA_HOME="$work/data"
mkdir -p "$work/exe"
printf '[Settings]\r\nBlackBox=0\r\n' >"$work/exe/Quillet.cfg"

seconds() { # COMMAND... : wall seconds of the command
    local start end
    start=$(date +%s%N)
    "$@" || return 1
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / 1000000000" | bc
}

for ending in crlf lf; do
    file="$work/big-$ending.txt"
    if [ "$ending" = crlf ]; then eol='\r\n'; else eol='\n'; fi
    awk -v mb="$mb" -v eol="$eol" 'BEGIN {
        line = "The quick brown fox jumps over the lazy dog, line after line of a journal";
        n = int(mb * 1048576 / (length(line) + length(eol)));
        for (i = 0; i < n; i++) printf "%s%s", line, eol }' >"$file" || exit 2
    size=$(stat -c %s "$file")
    sync
    floor=$(seconds cp "$file" "$work/copy.txt")
    rm -f "$work/copy.txt"
    sync
    # The add makes its copy durable before the rename; so does this floor.
    synced=$(seconds sh -c "cp '$file' '$work/copy.txt' && sync -d '$work/copy.txt'")
    rm -f "$work/copy.txt"
    sync
    # Where the file system shares blocks, cp clones the file (no data copied): the floor of
    # a real copy, made durable, is then this one.
    copied=$(seconds sh -c "cp --reflink=never '$file' '$work/copy.txt' && sync -d '$work/copy.txt'")
    rm -f "$work/copy.txt"
    sync
    # A copy through user space, as the add makes it, then made durable.
    dd=$(seconds dd if="$file" of="$work/copy.txt" bs=1M conv=fdatasync status=none)
    rm -f "$work/copy.txt"
    sync
    /usr/bin/time -f '%M %e' -o "$work/time" sh -c "echo entry | '$doc' add '$file' --no-sep --no-stamp" || exit 1
    read -r kb wall <"$work/time"
    ratio=$(echo "scale=2; $wall / $floor" | bc)
    ratio_synced=$(echo "scale=2; $wall / $synced" | bc)
    ratio_dd=$(echo "scale=2; $wall / $dd" | bc)
    ratio_copied=$(echo "scale=2; $wall / $copied" | bc)
    printf '%s (%s): %d MB file, add %.2f s; cp %.2f s (ratio %s); cp + fdatasync %.2f s (ratio %s); cp --reflink=never + fdatasync %.2f s (ratio %s); dd + fdatasync %.2f s (ratio %s); peak resident %d MB\n' \
        "$ending" "$(stat -f -c %T "$work")" $((size / 1048576)) "$wall" "$floor" "$ratio" "$synced" "$ratio_synced" "$copied" "$ratio_copied" "$dd" "$ratio_dd" $((kb / 1024))
    rm -f "$file"
done
