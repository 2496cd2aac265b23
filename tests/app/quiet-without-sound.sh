#!/usr/bin/env bash
# On a machine whose sound output cannot be reached, the game starts with one line that says it plays without sound,
# and nothing of what the sound libraries met on the way.
set -u
thalor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Every way to a speaker leads nowhere: no sound server, and a card library whose configuration names no device.
unset SDL_AUDIODRIVER
: >"$data/alsa.conf"
export SDL_VIDEODRIVER=offscreen XDG_RUNTIME_DIR=$data ALSA_CONFIG_PATH=$data/alsa.conf
export PULSE_SERVER=unix:$data/no-server PIPEWIRE_REMOTE=$data/no-server AUDIODEV=$data/no-device
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

"$thalor" --data-dir "$data" 2>"$data/log" >"$data/out" &
game=$!
for _ in $(seq 600); do
    [[ -f $data/prefs.db ]] || ! kill -0 $game 2>/dev/null && break
    sleep 0.1
done
sleep 1
kill -TERM $game
wait $game
status=$?

fail() {
    echo "$1"
    cat "$data/out" "$data/log"
    exit 1
}
((status == 0)) || fail "The game ended with $status"
[[ $(wc -l <"$data/log") -eq 1 ]] || fail "The terminal was not kept to one line"
grep -q "plays without sound" "$data/log" || fail "Nothing said that the game plays without sound"
[[ ! -s $data/out ]] || fail "Something was printed on the standard output"
grep -q "ALSA lib" "$data/log" && fail "The sound library wrote to the terminal"
exit 0
