#!/usr/bin/env bash
# Each wrong start of the server ends it with a failure and one line that says what is wrong, and an update folder is
# left as it was. The files that hold the accounts are the owner's alone.
# Usage: server.sh path/to/herohall-server
set -uo pipefail
server=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
ports=(--login-port 0 --game-port 0 --resource-port 0 --package-port 0)
export ASAN_OPTIONS=detect_leaks=0
failed=0

fail() {
    printf 'FAILED: %s\n' "$*"
    failed=1
}

# Runs the server, which must fail with one line that matches the pattern.
expectRefusal() {
    local what=$1 expected=$2
    shift 2
    local said status
    said=$("$server" "$@" 2>&1 </dev/null)
    status=$?
    if [ "$status" -eq 0 ] || [ "$(wc -l <<<"$said")" -ne 1 ] || ! grep -Eq -- "$expected" <<<"$said"; then
        fail "$what (status $status) said:"$'\n'"$said"
    fi
}

expectRefusal "an unknown option without a data folder" "--bogus.*--data-dir is required" --bogus

# The update folder's files are offered for download, so the players' file may not join them.
for inside in "" /data; do
    rm -rf "$folder/update-home" && mkdir -p "$folder/update-home"
    expectRefusal "the data folder update-home$inside with the update folder update-home" "cannot keep the players in .*update folder" \
        --data-dir "$folder/update-home$inside" --update-dir "$folder/update-home" --control "${ports[@]}"
    if [ -n "$(ls -A "$folder/update-home")" ]; then fail "the update folder got $(ls -A "$folder/update-home")"; fi
done

# The journal exists only while the server runs, so it is looked at then. An older, looser file is narrowed.
data="$folder/modes"
"$server" --data-dir "$data" --control "${ports[@]}" </dev/null >/dev/null
chmod 644 "$data/server.db"
coproc running { exec "$server" --data-dir "$data" --control "${ports[@]}" 2>/dev/null; }
read -r ready <&"${running[0]}"
echo "give veteran coins 1" >&"${running[1]}"
read -r answer <&"${running[0]}"
if [[ $ready != ready* || $answer != ok ]]; then fail "the server did not start: $ready $answer"; fi
for file in "$data"/*; do
    if [ "$(stat -c %a "$file")" != 600 ]; then fail "$(basename "$file") may be read by others: $(stat -c %A "$file")"; fi
done
if [ "$(ls "$data" | wc -l)" -lt 2 ]; then fail "no journal beside server.db: $(ls "$data")"; fi
server_pid=$running_PID
eval "exec ${running[1]}>&-"
wait "$server_pid"

# The server's own database stands for another program's: in WAL mode as it is, and without, its header changed as
# SQLite itself changes it once the WAL is empty.
foreign="$data/server.db"
# What the update folder holds | the name of its test | what the line must say
updates=(
    "other|another program's database|its res.db is not a configuration database \\(no such table"
    "wal|a database in WAL mode|its res.db is in WAL mode"
    "text|a file that is no database|its res.db is not a SQLite database"
)
for entry in "${updates[@]}"; do
    IFS='|' read -r kind what expected <<<"$entry"
    update="$folder/update-$kind"
    mkdir -p "$update"
    case $kind in
    other) cp "$foreign" "$update/res.db" && printf '\x01\x01' | dd of="$update/res.db" bs=1 seek=18 conv=notrunc status=none ;;
    wal) cp "$foreign" "$update/res.db" ;;
    text) printf 'notes of mine\n' >"$update/res.db" ;;
    esac
    touch -d '2020-01-02 03:04:05.123456789' "$update/res.db"
    cp -p "$update/res.db" "$folder/original"
    before=$(stat -c '%y %s' "$update/res.db")

    expectRefusal "$what in the update folder" "update folder $update: $expected" \
        --data-dir "$folder/data" --update-dir "$update" "${ports[@]}"
    if ! cmp -s "$update/res.db" "$folder/original" || [ "$(stat -c '%y %s' "$update/res.db")" != "$before" ]; then
        fail "$what in the update folder was changed"
    fi
    if [ "$(ls -A "$update")" != res.db ]; then fail "$what got company: $(ls -A "$update")"; fi
done

# A folder that the server cannot write to, with a players' file in it or none, and a players' file or its WAL that it
# cannot write to. Root writes whatever the modes say, so it runs the server as nobody.
chmod 755 "$folder"
as_other=()
if [ "$(id -u)" -eq 0 ]; then as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
# What cannot be written | what the line must say
unwritables=(
    "empty|the folder .* cannot be written"
    "kept|the folder .* cannot be written"
    "file|it cannot be written"
    "wal|its -wal file cannot be written"
)
for entry in "${unwritables[@]}"; do
    IFS='|' read -r kind expected <<<"$entry"
    unwritable="$folder/unwritable-$kind"
    mkdir -p "$unwritable"
    if [ "$kind" != empty ]; then cp "$data/server.db" "$unwritable/"; fi
    if [ "$kind" = wal ]; then touch "$unwritable/server.db-wal"; fi
    if [ "$(id -u)" -eq 0 ]; then chown -R 65534:65534 "$unwritable"; fi
    case $kind in
    file) chmod 400 "$unwritable/server.db" ;;
    wal) chmod 400 "$unwritable/server.db-wal" ;;
    *) chmod 500 "$unwritable" ;;
    esac
    said=$("${as_other[@]}" "$server" --data-dir "$unwritable" --control "${ports[@]}" 2>&1 </dev/null)
    status=$?
    expected="cannot use $unwritable/server.db: $expected; make it writable, or choose another folder with --data-dir"
    if [ "$status" -eq 0 ] || [ "$(wc -l <<<"$said")" -ne 1 ] || ! grep -Eq -- "$expected" <<<"$said"; then
        fail "an unwritable $kind (status $status) said:"$'\n'"$said"
    fi
    chmod 700 "$unwritable"
done
exit $failed
