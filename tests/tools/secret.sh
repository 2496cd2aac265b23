#!/usr/bin/env bash
# An entry that the maintainers' tool enciphers into a deployment file reads back with that file's pass phrase alone.
set -u
secret=$1
deployment=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
fail() {
    echo "$*"
    status=1
}

file=$folder/deployment.toml
grep -v '^GS_RQUSERID' "$deployment" >"$file"
value='https://example.org/id?a=1&b=آدا'
line=$(printf '%s\n' "$value" | "$secret" encipher "$file" GS_RQUSERID) || fail "encipher failed"
[[ $line == 'GS_RQUSERID = "'*'"' && $line != *example* ]] || fail "not an enciphered entry: $line"
echo "$line" >>"$file"
[[ $("$secret" decipher "$file" GS_RQUSERID) == "$value" ]] || fail "the entry does not read back"

# Another pass phrase cannot read it, and saying so is the only output.
sed -i 's/^GS_ENCRYPTION = .*/GS_ENCRYPTION = "another"/' "$file"
if output=$("$secret" decipher "$file" GS_RQUSERID 2>&1) || [[ $output == *example* ]]; then
    fail "deciphered with the wrong pass phrase: $output"
fi
"$secret" encipher "$file" GS_RQUSERID </dev/null >/dev/null 2>&1 && fail "enciphered nothing"
"$secret" >/dev/null 2>&1
[[ $? == 2 ]] || fail "no usage for a bad command line"
exit $status
