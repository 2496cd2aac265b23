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

# A secret that does not decipher is reported, and the results stay alone on standard output.
deployment=$(dirname "$0")/../../assets/deployment.toml
sed 's#^GS_MD5 = .*#GS_MD5 = "not*base64"#' "$deployment" >"$folder/damaged.toml"
later=$("$playtest" idle --data-dir "$folder" --config "$folder/damaged.toml" 2>"$folder/stderr")
[[ $later == '{'*'}' && $later != *$'\n'* ]] || { echo "The results are not one line of JSON: $later"; exit 1; }
grep -q "Can not decipher" "$folder/stderr" || { echo "The damaged secret went unreported"; exit 1; }
[[ $(field xp <<<"$later") == "$(field xp <<<"$first")" ]] || { echo "The profile was lost: $later"; exit 1; }
