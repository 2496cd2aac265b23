#!/usr/bin/env bash
# A store damaged where reading never looks is found out when the game starts: it is kept as prefs.db.damaged1 and a
# new one is written, so that what is played on it survives a kill and a restart.
set -u
playtest=$1
folder=$(mktemp -d)
logs=$(mktemp -d)
trap '((game > 0)) && kill -9 $game 2>/dev/null; rm -rf "$folder" "$logs"' EXIT
game=0

fail() { echo "$*"; exit 1; }
field() { grep -oP "\"$1\":\K[^,}]+" "$2"; }
won() { grep -c ': won with' "$1"; }

"$playtest" campaign --waves 1 --data-dir "$folder" >"$logs/first" 2>"$logs/first.err" || fail "$(cat "$logs/first")"

# The first byte of the key index's root page, which a read of every entry passes by but every write needs.
store=$folder/prefs.db
read -r size root < <(sqlite3 -separator ' ' "$store" \
    "SELECT page_size, rootpage FROM pragma_page_size, sqlite_master WHERE type = 'index'")
[[ -n ${root:-} ]] || fail "The store has no key index to damage"
printf '\x55' | dd of="$store" bs=1 seek=$(((root - 1) * size)) conv=notrunc status=none

# Plays on until a second wave is won, and is killed right after that save.
"$playtest" campaign --waves 30 --data-dir "$folder" >/dev/null 2>"$logs/second.err" &
game=$!
for _ in $(seq 600); do
    (($(won "$logs/second.err") >= 1)) && break
    kill -0 $game 2>/dev/null || break
    sleep 0.05
done
kill -9 $game 2>/dev/null
wait $game 2>/dev/null
played=$(won "$logs/second.err")
((played >= 1)) || fail "No wave was won on the damaged store: $(tail -5 "$logs/second.err")"
grep -q 'Cannot read .*prefs.db' "$logs/second.err" || fail "The damage went unnoticed"
[[ -f $folder/prefs.db.damaged1 ]] || fail "The damaged store was not kept as prefs.db.damaged1"

"$playtest" idle --data-dir "$folder" >"$logs/kept" 2>/dev/null || fail "The restart failed: $(cat "$logs/kept")"
waves=$((1 + played))
"$playtest" campaign --waves $((waves + 1)) --data-dir "$folder" >"$logs/third" 2>"$logs/third.err" ||
    fail "The campaign after the restart failed: $(cat "$logs/third")"
first=$(field first_wave_played "$logs/third")
((first > waves)) || fail "After $waves waves won, the restart began at wave $first"
echo "won $waves waves (1 before the damage, $played after it); the restart found $(field coins "$logs/kept") coins" \
    "and $(field xp "$logs/kept") experience (after the first wave: $(field xp "$logs/first")), and went on at wave $first"
