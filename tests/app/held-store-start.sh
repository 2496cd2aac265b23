#!/usr/bin/env bash
# Another program lets go of the store at some moment of the start: before the game reads it, while the waiting screen
# is still being made, or while it is shown. The store may then be read before the screen has gone: a playtest waits
# for the start that follows the screen, and plays. All of its threads share one core, as on a loaded machine.
set -u
playtest=$1
base=$(mktemp -d)
folder=""
trap 'rm -rf "$base" "$folder"' EXIT

fail() { echo "$*"; exit 1; }

"$playtest" idle --data-dir "$base" >/dev/null 2>&1 || fail "The first run failed"
held=0
for delay in $(seq 0.20 0.02 0.90); do
    folder=$(mktemp -d)
    cp -a "$base/." "$folder/"
    store=$folder/prefs.db
    { echo 'BEGIN EXCLUSIVE;'; echo 'SELECT count(*) FROM prefs;'; sleep "$delay"; echo 'COMMIT;'; } |
        sqlite3 "$store" >/dev/null 2>&1 &
    holder=$!
    for _ in $(seq 100); do
        sqlite3 "$store" 'SELECT count(*) FROM prefs' >/dev/null 2>&1 || break
        sleep 0.01
    done
    taskset -c 0 "$playtest" idle --data-dir "$folder" >"$folder/out" 2>"$folder/err" ||
        fail "A lock let go of after $delay s: $(cat "$folder/out") $(grep -E '^(error|exception):' "$folder/err")"
    wait $holder
    grep -q 'in use by another program' "$folder/err" && ((held += 1))
    rm -rf "$folder"
done
((held > 0)) || fail "The game never found the store held"
echo "The playtest went on from $held starts that found the store held"
