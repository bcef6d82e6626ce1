#!/bin/bash
# Runs the saved-test reader's fuzzer for a number of seconds from the seed files and the corpus
# it grew before; fails on any crash, hang, sanitizer report or broken property, and prints how
# many inputs it tried per second.
# Usage: run.sh <fuzz build folder> <seconds>
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$work" "$artifacts"
log="$build/fuzz.log"
times="$build/fuzz.times"

# Wall and processor seconds of the fuzzer: on a shared machine the processor seconds tell the
# reader's own speed, the wall seconds how much fuzzing this run really did.
TIMEFORMAT='%R %U %S'
{ time "$build/tests/fuzz/saved_reader_fuzz" "$work" "$here/corpus" \
    -dict="$here/saved_reader.dict" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; } 2>"$times"
rc=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
found=$(find "$artifacts" -type f | wc -l)
read -r wall user system <"$times"
awk -v runs="${runs:-0}" -v wall="$wall" -v user="$user" -v sys="$system" 'BEGIN {
    cpu = user + sys
    printf "fuzzing the saved-test reader: %d executions in %.0f s, %.0f per second", runs, wall,
        (wall > 0 ? runs / wall : 0)
    printf " (%.0f per second of processor time)\n", (cpu > 0 ? runs / cpu : 0) }'
echo "corpus $(find "$work" -type f | wc -l) files, $found failing inputs in $artifacts"
if [ "$rc" -ne 0 ]; then
    tail -n 40 "$log"
    echo "the fuzzer failed (exit $rc); the input is in $artifacts"
    exit 1
fi
