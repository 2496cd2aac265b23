#!/usr/bin/env bash
# On a data folder that cannot be written, and on a full disk, every save fails with an error, and the monkey never
# tells a test that kills it that progress was stored.
set -u
playtest=$1
folders=$(mktemp -d)
trap 'chmod -R u+w "$folders"; rm -rf "$folders"' EXIT
status=0

# expect_nothing_stored HOW RUNNER...: a few minutes of play on an empty folder, through the runner.
expect_nothing_stored() {
    local how=$1 folder
    folder=$(mktemp -d "$folders/XXXX")
    chmod 755 "$folder"
    [[ $how == "read-only folder" ]] && chmod 555 "$folder"
    local log
    log=$("${@:2}" env HOME="$folder" "$playtest" monkey --minutes 3 --seed 1 --data-dir "$folder" --verbose 2>&1)
    local failed
    failed=$(grep -c 'Cannot write .*prefs.db' <<<"$log")
    if ((failed == 0)); then
        echo "$how: no save was tried: $(tail -3 <<<"$log")"
        status=1
    elif grep 'Progress stored' <<<"$log"; then
        echo "^ $how: claimed beside $failed failed writes"
        status=1
    fi
}

# Root writes wherever it likes, so there the game runs as a user whom the folder's rights stop, if that user can
# reach the game.
ordinary=()
((EUID == 0)) && ordinary=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if "${ordinary[@]}" "$playtest" --help >/dev/null 2>&1; then
    expect_nothing_stored "read-only folder" "${ordinary[@]}"
else
    echo "An ordinary user cannot run $playtest from here, so only a full disk is tried"
fi
# Output goes through a pipe, which the limit on file sizes does not stop.
expect_nothing_stored "full disk" bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' -
exit $status
