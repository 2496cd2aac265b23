#!/usr/bin/env bash
# A seed decides the battle that bench measures, however long its frames take.
set -euo pipefail
bench=$1

hash_of() { "$bench" --enemies 12 --warm-up 4 --frames 30 "$@" | grep -oP '"state_hash":"\K\w+'; }

first=$(hash_of --seed 5)
again=$(hash_of --seed 5)
other=$(hash_of --seed 6)
[[ $first == "$again" ]] || { echo "One seed gave two battles: $first and $again"; exit 1; }
[[ $first != "$other" ]] || { echo "Two seeds gave one battle: $first"; exit 1; }
