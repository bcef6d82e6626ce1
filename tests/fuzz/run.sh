#!/bin/bash
# Runs each saved-test reader's fuzzer for a number of seconds from its seed files and the corpus
# it grew before: the 41-question section's reader, then the current section's. Fails on any crash,
# hang, sanitizer report or broken property, and prints how many inputs each tried per second.
# Usage: run.sh <fuzz build folder> <seconds per reader>
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
failed=0

# fuzz <name> <seed folder> <dictionary> <what it reads>
fuzz() {
    local name=$1 seeds=$2 dict=$3 what=$4
    local work="$build/corpus/$name" artifacts="$build/artifacts/$name"
    local log="$build/$name.log" times="$build/$name.times"
    mkdir -p "$work" "$artifacts"
    # Wall and processor seconds of the fuzzer: on a shared machine the processor seconds tell
    # the reader's own speed, the wall seconds how much fuzzing this run really did.
    TIMEFORMAT='%R %U %S'
    { time "$build/tests/fuzz/$name" "$work" "$seeds" \
        -dict="$dict" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; } 2>"$times"
    local rc=$?
    local runs found wall user system
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$artifacts" -type f | wc -l)
    read -r wall user system <"$times"
    awk -v what="$what" -v runs="${runs:-0}" -v wall="$wall" -v user="$user" -v sys="$system" \
        'BEGIN {
        cpu = user + sys
        printf "fuzzing %s: %d executions in %.0f s, %.0f per second", what, runs, wall,
            (wall > 0 ? runs / wall : 0)
        printf " (%.0f per second of processor time)\n", (cpu > 0 ? runs / cpu : 0) }'
    echo "corpus $(find "$work" -type f | wc -l) files, $found failing inputs in $artifacts"
    if [ "$rc" -ne 0 ]; then
        tail -n 40 "$log"
        echo "the fuzzer failed (exit $rc); the input is in $artifacts"
        failed=1
    fi
}

fuzz saved_reader_fuzz "$here/corpus" "$here/saved_reader.dict" "the saved-test reader"
fuzz current_reader_fuzz "$here/current_corpus" "$here/current_reader.dict" \
    "the current section's saved-test reader"
exit $failed
