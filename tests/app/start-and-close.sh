#!/usr/bin/env bash
# The game starts beside an unreadable preference store, keeps that file aside, and closes cleanly when it is told to.
set -u
thalor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$data
# Under the leak checker, the system libraries behind a window leave allocations that it can no longer name once they
# are unloaded. The game's own leaks are the business of the other tests and the playtests, which draw off screen.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

head -c 5000 /dev/zero | tr '\0' x >"$data/prefs.db"
cp "$data/prefs.db" "$data/rubbish"
"$thalor" --data-dir "$data" 2>"$data/log" &
game=$!

# The store is read after the window is open, so from then on the game hears the signal as a request to close.
for _ in $(seq 600); do
    [[ -f $data/prefs.db.damaged1 ]] || ! kill -0 $game 2>/dev/null && break
    sleep 0.1
done
sleep 1
kill -TERM $game
wait $game
status=$?

fail() {
    echo "$1"
    cat "$data/log"
    exit 1
}
((status == 0)) || fail "The game ended with $status"
cmp -s "$data/rubbish" "$data/prefs.db.damaged1" || fail "The unreadable store was not kept as it was"
[[ $(head -c 15 "$data/prefs.db") == "SQLite format 3" ]] || fail "No new store was written"
grep -q "exception" "$data/log" && fail "Something went wrong on the way"
exit 0
