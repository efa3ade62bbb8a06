#!/bin/bash
# Kill test: replaces a CTD again and again while the writer is killed at random moments
# and at each system call of the write (strace's fault injection), then checks that the
# document is the old one or the new one, whole, byte for byte.
#
# Usage: bench/kill_ctd_replace.sh [QUILLET_DOC] [RANDOM_TRIALS]
#   QUILLET_DOC    the quillet-doc executable (default build/quillet-doc)
#   RANDOM_TRIALS  kills at random moments (default 300)
# Needs strace for the per-call part (skipped, with a note, when it is missing).
set -u
doc=${1:-build/quillet-doc}
trials=${2:-300}
[ -x "$doc" ] || { echo "no executable $doc" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QUILLET_TEMP_DIR="$work/temp"

# The old book and the new one: several MB of text, so the write takes many calls.
make_book() { # NAME SEED
    {
        printf '[Sections]\r\nCount=1\r\n1=Text\r\n\r\n[Section_Text]\r\nCount=25000\r\n'
        awk -v seed="$2" 'BEGIN { srand(seed); for (i = 1; i <= 25000; i++) {
            line = i "="; for (w = 0; w < 12; w++) line = line sprintf("%x", int(rand() * 2^31)) " ";
            printf "%s\r\n", line } }'
    } >"$work/$1"
}
make_book old.stxt 1
make_book new.stxt 2
"$doc" convert "$work/old.stxt" "$work/old.ctd" || exit 2
"$doc" convert "$work/new.stxt" "$work/new.ctd" || exit 2
echo "old CTD $(stat -c %s "$work/old.ctd") bytes, new CTD $(stat -c %s "$work/new.ctd") bytes"

whole=0 old=0 new=0 broken=0 leftovers=0
# After each trial: the target is the old or the new document exactly; a copy left beside it
# (the complete new file under a temporary name) is counted and removed for the next trial.
check() { # LABEL
    if cmp -s "$work/book.ctd" "$work/old.ctd"; then
        old=$((old + 1))
    elif cmp -s "$work/book.ctd" "$work/new.ctd"; then
        new=$((new + 1))
    else
        broken=$((broken + 1))
        echo "BROKEN after $1" >&2
        cp "$work/book.ctd" "$work/broken-$broken.ctd"
    fi
    local extra
    extra=$(find "$work" -maxdepth 1 -name 'book.ctd.*' | wc -l)
    leftovers=$((leftovers + extra))
    rm -f "$work"/book.ctd.*
    whole=$((whole + 1))
}
reset_book() {
    if [ $((RANDOM % 2)) -eq 0 ]; then cp "$work/old.ctd" "$work/book.ctd"; else cp "$work/new.ctd" "$work/book.ctd"; fi
    # The writer always writes the other one, so every trial is a real replacement.
    if cmp -s "$work/book.ctd" "$work/old.ctd"; then source=new.stxt; else source=old.stxt; fi
}

# One clean replacement takes this long; kills fall anywhere inside it and a bit beyond.
start=$(date +%s%N)
cp "$work/old.ctd" "$work/book.ctd"
"$doc" convert "$work/new.stxt" "$work/book.ctd"
span_us=$((($(date +%s%N) - start) / 1000))
echo "one replacement takes about $((span_us / 1000)) ms"

for ((t = 1; t <= trials; t++)); do
    reset_book
    "$doc" convert "$work/$source" "$work/book.ctd" 2>/dev/null &
    pid=$!
    delay=$((RANDOM * 32768 + RANDOM))
    delay=$((delay % (span_us * 12 / 10 + 1)))
    sleep "$(printf '0.%06d' "$delay")"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    true
    check "random kill $t after ${delay}us"
done
random_summary="random kills: $trials trials"

calls=0
if command -v strace >/dev/null; then
    # Number the calls of one clean replacement, then fail or kill each of them in turn.
    reset_book
    strace -f -qq -o "$work/trace" -e trace=openat,write,fdatasync,fsync,linkat,rename,renameat,renameat2,unlink \
        "$doc" convert "$work/$source" "$work/book.ctd"
    # Only the calls of the replacement itself: those naming the document's folder, and
    # every write, sync, link and rename (the program makes no others when all goes well).
    for call in openat write fdatasync fsync linkat rename renameat2 unlink; do
        indexes=$(grep "^[0-9]* *$call(" "$work/trace" | awk -v call="$call" -v dir="$work" '
            { if (call != "openat" || index($0, dir) > 0) print NR }')
        for k in $indexes; do
            for fault in error=ENOSPC error=EIO signal=KILL; do
                reset_book
                { strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:$fault:when=$k" \
                    "$doc" convert "$work/$source" "$work/book.ctd"; } >/dev/null 2>&1
                check "$call #$k $fault"
                calls=$((calls + 1))
            done
        done
    done
else
    echo "strace is missing: the per-call faults were not run"
fi

echo "$random_summary; injected faults: $calls trials (ENOSPC, EIO and SIGKILL at each openat, write, fdatasync, fsync, linkat, rename and unlink call)"
echo "outcome: $whole trials, $old old document, $new new document, $broken broken; $leftovers complete copies left beside the document under a temporary name"
[ "$broken" -eq 0 ]
