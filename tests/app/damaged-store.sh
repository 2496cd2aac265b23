#!/usr/bin/env bash
# A store that is damaged where reading never looks, that refuses writes, that another program holds while the game
# starts, or a folder in its place: each is found out when the game starts or first saves, and what is played on it
# survives a kill and a restart. A store that cannot be read at all is kept aside, and the games service's copy brings
# the progress back.
set -u
playtest=$1
logs=$(mktemp -d)
folders=$(mktemp -d)
game=0
trap '((game > 0)) && kill -9 $game 2>/dev/null; rm -rf "$folders" "$logs"' EXIT

fail() { echo "$*"; exit 1; }
field() { grep -oP "\"$1\":\K[^,}]+" "$2"; }
won() { grep -c ': won with' "$1"; }
poke() { printf "$2" | dd of="$store" bs=1 seek="$1" conv=notrunc status=none; }

# The first byte of the key index's root page, which a read of every entry passes by but every write needs.
damage_index() {
    local size root
    read -r size root < <(sqlite3 -separator ' ' "$store" \
        "SELECT page_size, rootpage FROM pragma_page_size, sqlite_master WHERE type = 'index'")
    [[ -n ${root:-} ]] || fail "The store has no key index to damage"
    poke $(((root - 1) * size)) '\x55'
}
# The header's byte that names the format a writer must know: the file still reads, and refuses every write.
damage_write_version() { poke 18 '\x03'; }
# Another program holds the whole file from the moment the game starts, for longer than a start ever waited before.
held_seconds=20
hold() {
    { echo 'BEGIN EXCLUSIVE;'; echo 'SELECT count(*) FROM prefs;'; sleep $held_seconds; echo 'COMMIT;'; } |
        sqlite3 "$store" >/dev/null &
    for _ in $(seq 100); do
        sqlite3 "$store" 'SELECT count(*) FROM prefs' >/dev/null 2>&1 || return
        sleep 0.02
    done
    fail "The lock was never taken"
}
replace_by_folder() {
    rm "$store"
    mkdir "$store"
    echo mine >"$store/notes.txt"
}

# check HOW DAMAGE KEPT LOGGED [PICTURE]: plays a wave on a store damaged so, is killed right after that save, and starts
# again. KEPT is the number of waves of before that the damage leaves; LOGGED is what the game must log of it; PICTURE,
# a screenshot that the damaged run must take before its first wave.
check() {
    local how=$1 damage=$2 kept=$3 logged=$4 picture=${5:-}
    local folder log=$logs/$how
    folder=$(mktemp -d "$folders/XXXX")
    store=$folder/prefs.db
    "$playtest" campaign --waves 1 --data-dir "$folder" >"$log.first" 2>/dev/null || fail "$how: $(cat "$log.first")"
    $damage

    local out=()
    [[ -n $picture ]] && out=(--out "$folder/pictures")
    "$playtest" campaign --waves 30 --data-dir "$folder" "${out[@]}" >/dev/null 2>"$log.second" &
    game=$!
    for _ in $(seq 1200); do
        (($(won "$log.second") >= 1)) && break
        kill -0 $game 2>/dev/null || break
        sleep 0.05
    done
    kill -9 $game 2>/dev/null
    wait $game 2>/dev/null
    game=0
    wait
    local played
    played=$(won "$log.second")
    ((played >= 1)) || fail "$how: no wave was won: $(tail -5 "$log.second")"
    grep -qE "$logged" "$log.second" || fail "$how: the game did not log '$logged'"
    grep -q 'could not be read, and is left as it is' "$log.second" && fail "$how: the run's saves were refused"
    if [[ -n $picture ]]; then
        [[ -s $folder/pictures/01-$picture.png ]] || fail "$how: the run showed no $picture screen first"
    fi

    "$playtest" idle --data-dir "$folder" >"$log.kept" 2>/dev/null || fail "$how: the restart failed: $(cat "$log.kept")"
    local waves=$((kept + played))
    "$playtest" campaign --waves $((waves + 1)) --data-dir "$folder" >"$log.third" 2>/dev/null ||
        fail "$how: the campaign after the restart failed: $(cat "$log.third")"
    local first
    first=$(field first_wave_played "$log.third")
    ((first > waves)) || fail "$how: after $waves waves won, the restart began at wave $first"
    local aside=""
    [[ -e $folder/prefs.db.damaged1 ]] && aside=", kept aside as prefs.db.damaged1"
    echo "$how$aside: won $waves waves ($kept before, $played after it); the restart found" \
        "$(field coins "$log.kept") coins and $(field xp "$log.kept") experience (after the first wave:" \
        "$(field xp "$log.first")), and went on at wave $first"
}

check "a damaged index" damage_index 1 'Cannot read .*prefs.db'
check "a header that claims a newer write format" damage_write_version 1 'Cannot write .*prefs.db'
check "a lock of $held_seconds s at the start" hold 1 'prefs.db is in use by another program; the game waits for it' held-store
check "a folder in place of the store" replace_by_folder 0 'Cannot read .*prefs.db: it is a folder'
[[ $(cat "$folders"/*/prefs.db.damaged1/notes.txt 2>/dev/null) == mine ]] || fail "The folder was not kept whole"

# The header's first hundred bytes zeroed: nothing of the file can be read. The games service's slot holds the progress
# as the last save with the cloud left it, here the quit question of the tour, and brings it back at the next start.
folder=$(mktemp -d "$folders/XXXX")
store=$folder/prefs.db
"$playtest" tour --data-dir "$folder" >"$logs/tour" 2>/dev/null || fail "The tour failed: $(cat "$logs/tour")"
slot=$(ls "$folder"/games/*.slot) || fail "The tour left no slot"
slotted=$(grep -oP '"Data": "\K[^"]+' "$slot" | base64 -d | grep -oP '<XP V="\K\d+')
((slotted > 0)) || fail "The slot holds no experience"
poke 0 "$(printf '\\x00%.0s' $(seq 100))"
"$playtest" idle --data-dir "$folder" >"$logs/back" 2>"$logs/back.err"
# The one error that the run may log, which fails a playtest.
[[ $(grep -E '^(error|exception):' "$logs/back.err") == "error: Cannot read $store: file is not a database" ]] ||
    fail "The restart failed: $(cat "$logs/back") $(grep -E '^(error|exception):' "$logs/back.err")"
[[ -f $folder/prefs.db.damaged1 ]] || fail "The unreadable store was not kept aside"
back=$(field xp "$logs/back")
((back == slotted)) || fail "After an unreadable store the game began with $back experience; the slot held $slotted"
echo "a store that cannot be read, kept aside as prefs.db.damaged1: the slot brought back $back experience" \
    "(the tour ended with $(field xp "$logs/tour"))"
