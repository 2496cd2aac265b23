#!/usr/bin/env bash
# scripts/setup installs only what is missing, through sudo when it is not root, and names the packages where there is
# no apt. The system's package tools are stood in for by scripts that write down how they were called.
set -u
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
chmod 755 "$tools"
# A copy, which another user can reach wherever the repository is.
setup=$tools/setup
cp "$(dirname "$0")/../../scripts/setup" "$setup"
chmod 755 "$setup"
status=0

mkdir "$tools/apt" "$tools/bare"
ln -s "$(command -v bash)" "$tools/bare/bash"
cat >"$tools/apt/dpkg-query" <<'STUB'
#!/bin/bash
[[ " $MISSING " == *" ${*: -1} "* ]] && exit 1
echo installed
STUB
cat >"$tools/apt/apt-get" <<'STUB'
#!/bin/bash
echo "${BY_SUDO:+sudo }apt-get $*" >>"$CALLS"
STUB
cat >"$tools/apt/sudo" <<'STUB'
#!/bin/bash
BY_SUDO=1 exec "$@"
STUB
chmod 755 "$tools"/apt/*

# expect WHAT MISSING WANTED-CALLS [RUNNER...]
expect() {
    local calls=$tools/calls
    rm -f "$calls"
    touch "$calls"
    chmod 666 "$calls"
    if ! env -i PATH="$tools/apt:$tools/bare:/usr/bin:/bin" MISSING="$2" CALLS="$calls" "${@:4}" "$setup" >/dev/null; then
        echo "$1: setup failed"
        status=1
    fi
    local made
    made=$(grep -E 'apt-get install' "$calls" | sed -E 's/ -[a-z-]+//g')
    if [[ $made != "$3" ]]; then
        echo "$1: expected \"$3\", but setup called \"$made\""
        status=1
    fi
}

expect "Everything there" "" ""
if ((EUID == 0)); then
    expect "As root" "libglm-dev mold" "apt-get install mold libglm-dev"
    expect "As a user" "libglm-dev" "sudo apt-get install libglm-dev" setpriv --reuid=65534 --regid=65534 --clear-groups
else
    expect "As a user" "libglm-dev" "sudo apt-get install libglm-dev"
fi

advice=$(env -i PATH="$tools/bare" "$setup" 2>&1) || {
    echo "Without apt, setup failed"
    status=1
}
[[ $advice == *"no apt"*"libsdl2-dev"*"libbullet-dev"* ]] || {
    echo "Without apt, setup said: $advice"
    status=1
}
exit $status
