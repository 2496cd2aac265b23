#!/usr/bin/env bash
# Whatever stops the game from starting gives one clear line and a non-zero exit.
set -u
thalor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# A game that gets as far as its sound follows the caller's audio driver, and the disk driver writes into the current
# folder.
export XDG_RUNTIME_DIR=$data SDL_AUDIODRIVER=dummy
status=0

# refuses TEXT COMMAND...
refuses() {
    local output
    if output=$(timeout 60 "${@:2}" --data-dir "$data" 2>&1) || [[ $output != *"$1"* || $output == *$'\n'* ]]; then
        echo "Expected one line with \"$1\" and a failure from ${*:2}, but got: $output"
        status=1
    fi
}

refuses "--frobnicate" "$thalor" --frobnicate
refuses "1280x720" "$thalor" --size 12by9
refuses "missing.toml" "$thalor" --config missing.toml
refuses "no display" "$thalor"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$thalor"
refuses "Another copy" flock "$data" "$thalor"
"$thalor" --version | grep -q '^Thalor Defence [0-9]' || status=1

# The help names what each option takes, and nothing of how it is checked.
help=$("$thalor" --help)
if [[ $help != *"--config FILE "* ]] || grep -E -- '--[a-z-]+ [A-Za-z]+:' <<<"$help"; then
    echo "The help should read \"--config FILE\": $help"
    status=1
fi

# scripts/play prints the game's help from a copy beside the game's command line, which must match it.
source=$(cd "$(dirname "$0")/../.." && pwd)
if ! diff <(sed 's|^Usage: [^ ]*thalor |Usage: thalor |' <<<"$help") <(echo "$(<"$source/src/app/thalor-help.txt")"); then
    echo "src/app/thalor-help.txt differs from thalor --help"
    status=1
fi

# In a fresh clone, scripts/play --help prints its options and the game's without installing or building anything.
clone=$data/clone
mkdir -p "$clone/scripts" "$clone/src/app" "$clone/bin"
cp "$source/scripts/play" "$clone/scripts/"
cp "$source/src/app/thalor-help.txt" "$clone/src/app/"
printf '#!/bin/sh\necho "$0 ran" >&2\nexit 1\n' | tee "$clone/scripts/setup" >"$clone/bin/cmake"
chmod +x "$clone/scripts/setup" "$clone/bin/cmake"
if ! output=$(PATH="$clone/bin:$PATH" "$clone/scripts/play" --help 2>&1) || [[ $output != *"Options of this script"* ]] ||
    [[ $output != *"--developer "* ]] || [[ $output == *ran* ]]; then
    echo "scripts/play --help should print both helps without building, but gave: $output"
    status=1
fi
exit $status
