#!/bin/bash
# Fault test of the sync and close of a write: `quillet-doc add` runs under strace with
# fdatasync, fsync or close failing (EIO, ENOSPC) at each of their calls in turn, on a CTD,
# an STXT and a text file. A command that fails must exit non-zero and leave the old file
# byte for byte; a command that exits 0 must have written the whole new file. Prints one
# row per file kind and call, and ends non-zero when any trial broke that rule. A failing
# sync or close of the new file itself must always fail the command.
#
# Usage: bench/sync_fault_add.sh [QUILLET_DOC]
#   QUILLET_DOC    the quillet-doc executable (default build/quillet-doc)
# Needs strace (skipped with a note when it is missing).
set -u
doc=${1:-build/quillet-doc}
[ -x "$doc" ] || { echo "no executable $doc" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is missing: nothing was run"; exit 0; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-syncfault.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QUILLET_TEMP_DIR="$work/temp" QUILLET_EXE_DIR="$work/exe" XDG_DATA_HOME="$work/data"
mkdir -p "$work/exe" "$work/docs"
printf '[Settings]\r\nBlackBox=0\r\n' >"$work/exe/Quillet.cfg"

printf '[Properties]\r\nCreated=01/02/2025\r\n\r\n[Sections]\r\nCount=1\r\n1=notes\r\n\r\n[Section_notes]\r\nCount=1\r\n1=old\r\n\r\n' >"$work/old.stxt"
"$doc" convert "$work/old.stxt" "$work/old.ctd" || exit 2
printf 'old line\r\n' >"$work/old.txt"

add() { # TARGET [STRACE ARGS...]
    local target=$1
    shift
    echo "the entry" | "$@" "$doc" add "$target" --title "Entry" --no-sep --no-stamp >/dev/null 2>"$work/err"
}

bad=0
printf '%-5s %-10s %7s %12s %10s %8s\n' kind call trials "failed+kept" "written" "BROKEN"
for kind in ctd stxt txt; do
    target="$work/docs/journal.$kind"
    for call in fdatasync fsync close; do
        # How many of these calls one clean add makes.
        cp "$work/old.$kind" "$target"
        add "$target" strace -f -qq -y -o "$work/trace" -e trace="$call" || exit 2
        count=$(grep -c "$call(" "$work/trace")
        # The calls on the new file itself (every sync of a file, the close of the new one):
        # a failure there must fail the command.
        own=$(grep -F "$call(" "$work/trace" | awk -v kind="$kind" '
            { if ($0 ~ ("journal\\." kind "\\.[A-Za-z0-9]+>") || $0 ~ /fdatasync/) printf "%d ", NR }')
        own=" $own "
        cp "$target" "$work/new.$kind" # what a clean add writes
        trials=0 kept=0 written=0 broken=0
        for ((k = 1; k <= count; k++)); do
            for fault in EIO ENOSPC; do
                cp "$work/old.$kind" "$target"
                add "$target" strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=$fault:when=$k"
                rc=$?
                trials=$((trials + 1))
                leftovers=$(find "$work/docs" -name "journal.$kind.*" | wc -l)
                rm -f "$work/docs/journal.$kind".*
                mustfail=0
                [[ "$own" == *" $k "* ]] && mustfail=1
                if [ "$rc" -ne 0 ] && cmp -s "$target" "$work/old.$kind" && [ "$leftovers" -eq 0 ]; then
                    kept=$((kept + 1))
                elif [ "$mustfail" -eq 0 ] && [ "$rc" -eq 0 ] && cmp -s "$target" "$work/new.$kind" && [ "$leftovers" -eq 0 ]; then
                    written=$((written + 1))
                else
                    broken=$((broken + 1))
                    echo "BROKEN: $kind $call #$k $fault exit $rc leftovers $leftovers: $(head -c 300 "$work/err")" >&2
                fi
            done
        done
        printf '%-5s %-10s %7d %12d %10d %8d\n' "$kind" "$call" "$trials" "$kept" "$written" "$broken"
        bad=$((bad + broken))
    done
done
[ "$bad" -eq 0 ]
