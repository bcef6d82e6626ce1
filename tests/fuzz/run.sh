#!/bin/bash
# Runs the saved-test reader's fuzzer for a number of seconds from the seed files and the corpus
# it grew before; fails on any crash, hang, sanitizer report or broken property.
# Usage: run.sh <fuzz build folder> <seconds>
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$work" "$artifacts"
log="$build/fuzz.log"

start=$SECONDS
"$build/tests/fuzz/saved_reader_fuzz" "$work" "$here/corpus" \
    -dict="$here/saved_reader.dict" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1
rc=$?
took=$((SECONDS - start))

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
found=$(find "$artifacts" -type f | wc -l)
echo "fuzzing the saved-test reader: ${runs:-?} executions in ${took} s," \
     "corpus $(find "$work" -type f | wc -l) files, $found failing inputs in $artifacts"
if [ "$rc" -ne 0 ]; then
    tail -n 40 "$log"
    echo "the fuzzer failed (exit $rc); the input is in $artifacts"
    exit 1
fi
