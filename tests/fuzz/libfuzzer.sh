#!/usr/bin/env bash
# Runs a libFuzzer target for SECONDS on a copy of its corpus, so that the inputs that it finds stay out of the sources.
# A fault fails the run, and the input that gave it is printed in Base64.
# usage: libfuzzer.sh TARGET CORPUS_DIR SECONDS
set -euo pipefail
target=$1 corpus=$2 seconds=$3

# The sanitizers name the functions of a fault only through this.
if [[ -z ${ASAN_SYMBOLIZER_PATH:-} ]] && symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer); then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/faults"
cp "$corpus"/* "$work/corpus/"

# The plain driver's bounds, with room for a machine that is busy with other work: a decoder that takes seconds over a
# few kilobytes, or asks for a gigabyte, has run away.
if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/faults/" "$work/corpus" >"$work/log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$work/log" || true
    exit 0
fi

tail -n 80 "$work/log"
for input in "$work"/faults/*; do
    [[ -e $input ]] || continue
    echo "Input of ${input##*/}, in Base64: $(base64 -w 0 "$input")"
done
exit 1
