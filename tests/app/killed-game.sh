#!/usr/bin/env bash
# A game killed at any moment starts again with what it last stored, and while it runs a second copy on its data folder
# is refused with one line. A second argument gives the number of kills.
set -u
playtest=$1
rounds=${2:-8}
folder=$(mktemp -d)
logs=$(mktemp -d)
trap 'kill -9 $game 2>/dev/null; rm -rf "$folder" "$logs"' EXIT
game=0
# The moments differ from round to round, but not from run to run.
RANDOM=16

stored() { grep -oP 'Progress stored: \K\w+' "$1"; }
fail() { echo "$*"; exit 1; }

seen=" "
last=""
for round in $(seq "$rounds"); do
    log=$logs/$round
    "$playtest" monkey --minutes 600 --seed "$round" --data-dir "$folder" --verbose >/dev/null 2>"$log" &
    game=$!
    # Mostly while it plays, sometimes while it starts.
    sleep "$((RANDOM % 3)).$((RANDOM % 1000))"

    if ((round == 1)); then
        second=$("$playtest" idle --data-dir "$folder" 2>&1 >/dev/null) && fail "A second copy ran beside the first"
        [[ $second == *"Another copy"* && $second != *$'\n'* ]] || fail "A second copy was refused with: $second"
    fi

    kill -9 $game
    wait $game 2>/dev/null
    grep -E '^(error|exception|assert):' "$log" && fail "Round $round logged errors"

    found=$(stored "$log" | head -1)
    if [[ -n $last && -n $found && $found != "$last" && $seen == *" $found "* ]]; then
        fail "Round $round started from an older save ($found) than the last one stored ($last)"
    fi
    for digest in $(stored "$log"); do
        [[ $seen == *" $digest "* ]] || seen+="$digest "
        last=$digest
    done
done

# Whatever the kills left behind loads, and plays on without an error; the writes that they cut short leave no
# temporary file past that start.
"$playtest" monkey --minutes 2 --data-dir "$folder" --verbose >"$logs/final" 2>&1 || fail "$(tail -5 "$logs/final")"
left=$(find "$folder" -name '*_Tmp[0-9]*')
[[ -z $left ]] || fail "A write cut short left $left"
found=$(stored "$logs/final" | head -1)
[[ $found == "$last" || $seen != *" $found "* ]] || fail "The last start found an older save ($found) than $last"
