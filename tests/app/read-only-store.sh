#!/usr/bin/env bash
# On a data folder that cannot be written, every save fails with an error, and the monkey never tells a test that
# kills it that progress was stored.
set -u
playtest=$1
folder=$(mktemp -d)
trap 'chmod 700 "$folder"; rm -rf "$folder"' EXIT
chmod 555 "$folder"

# Root writes wherever it likes, so the game runs as a user whom the folder's rights stop.
player=()
((EUID == 0)) && player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
log=$("${player[@]}" env HOME="$folder" "$playtest" monkey --minutes 3 --seed 1 --data-dir "$folder" --verbose 2>&1)

failed=$(grep -c 'Cannot write .*prefs.db' <<<"$log")
((failed > 0)) || { echo "No save was tried: $(tail -5 <<<"$log")"; exit 1; }
if grep 'Progress stored' <<<"$log"; then
    echo "^ claimed beside $failed failed writes"
    exit 1
fi
