#!/usr/bin/env bash
# The game starts beside an unreadable preference store, keeps that file aside, and closes cleanly when it is told to;
# told to close while another program holds the store, it ends at once and leaves the store as it was.
set -u
thalor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$data
# Under the leak checker, the system libraries behind a window leave allocations that it can no longer name once they
# are unloaded. The game's own leaks are the business of the other tests and the playtests, which draw off screen.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Starts the game, waits until the command given succeeds or the game has ended, then tells the game to close, and
# leaves its exit status in `status`.
start_and_close() {
    "$thalor" --data-dir "$data" 2>"$data/log" &
    local game=$!
    for _ in $(seq 600); do
        "$@" || ! kill -0 $game 2>/dev/null && break
        sleep 0.1
    done
    sleep 1
    kill -TERM $game
    wait $game
    status=$?
}

head -c 5000 /dev/zero | tr '\0' x >"$data/prefs.db"
cp "$data/prefs.db" "$data/rubbish"
# The store is read after the window is open, so from then on the game hears the signal as a request to close.
start_and_close test -f "$data/prefs.db.damaged1"

fail() {
    echo "$1"
    cat "$data/log"
    exit 1
}
((status == 0)) || fail "The game ended with $status"
cmp -s "$data/rubbish" "$data/prefs.db.damaged1" || fail "The unreadable store was not kept as it was"
[[ $(head -c 15 "$data/prefs.db") == "SQLite format 3" ]] || fail "No new store was written"
grep -q "exception" "$data/log" && fail "Something went wrong on the way"

cp "$data/prefs.db" "$data/before"
{ echo 'BEGIN EXCLUSIVE;'; echo 'SELECT count(*) FROM prefs;'; sleep 30; echo 'COMMIT;'; } 2>/dev/null |
    sqlite3 "$data/prefs.db" >/dev/null 2>&1 &
holder=$!
trap 'kill $holder 2>/dev/null; rm -rf "$data"' EXIT
# The other program may take a while to start on a busy machine: the game must not start before it holds the store.
is_held() { ! sqlite3 "$data/prefs.db" 'SELECT count(*) FROM prefs' >/dev/null 2>&1; }
for _ in $(seq 500); do
    is_held && break
    sleep 0.02
done
is_held || fail "The other program did not take the store"
start_and_close grep -q "in use by another program" "$data/log"
kill -0 $holder 2>/dev/null || fail "The other program let go of the store before the game was told to close"
((status == 0)) || fail "The game, waiting for the store, ended with $status"
grep -q "in use by another program" "$data/log" || fail "The game did not find the store held"
cmp -s "$data/before" "$data/prefs.db" || fail "The game, waiting for the store, changed it"
grep -qE "^(error|exception)" "$data/log" && fail "Something went wrong while the game waited"
exit 0
