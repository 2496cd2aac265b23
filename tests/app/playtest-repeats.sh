#!/usr/bin/env bash
# A seed decides a playtest, and a second start finds the first one's profile.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

field() { grep -oP "\"$1\":\"?\K\w+"; }

first=$("$playtest" first-run --seed 7 --data-dir "$folder")
again=$("$playtest" first-run --seed 7)
[[ $first == "$again" ]] || { printf 'One seed gave two runs:\n%s\n%s\n' "$first" "$again"; exit 1; }

# So does a run of random input, with its resizes and focus changes.
wild=$("$playtest" monkey --minutes 5 --seed 7)
[[ $wild == "$("$playtest" monkey --minutes 5 --seed 7)" ]] || { echo "One seed gave two monkeys: $wild"; exit 1; }

later=$("$playtest" idle --data-dir "$folder")
[[ $(field xp <<<"$later") == "$(field xp <<<"$first")" ]] || { echo "The profile was lost: $later"; exit 1; }
