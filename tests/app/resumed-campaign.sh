#!/usr/bin/env bash
# A campaign that goes on from a saved game reports the waves that it played, and passes when it won them.
set -u
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "$*"; exit 1; }
field() { grep -oP "\"$1\":\K[^,}]+" <<<"$2"; }

# --waves, then the first wave played and the waves won that the report must give.
for run in "2 1 2" "4 3 2" "4 0 0"; do
    read -r waves first won <<<"$run"
    report=$("$playtest" campaign --waves "$waves" --data-dir "$folder" 2>/dev/null)
    [[ $(field passed "$report") == true ]] || fail "campaign --waves $waves failed: $report"
    [[ $(field first_wave_played "$report") == "$first" && $(field waves_won "$report") == "$won" ]] ||
        fail "campaign --waves $waves should have played from wave $first and won $won: $report"
done
