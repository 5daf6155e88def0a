#!/usr/bin/env bash
# Each wrong start ends the game with a failure and one line that says what to do. Without its login server the game
# goes on, and says what to do in one line of its log.
# Usage: failures.sh path/to/herohall
set -uo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/file"
data=(--data-dir "$folder/data")

# What is wrong | environment | arguments | what the line must say
cases=(
    "an unknown option||--colour red|--colour.*see --help"
    "an unreadable size||--size big ${data[*]}|--size takes a width and a height"
    "a missing package||--package-dir $folder/none ${data[*]}|no package in .*give --package-dir"
    "a data folder that is a file||--data-dir $folder/file|cannot write to .*choose another folder with --data-dir"
    "no display|-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER|${data[*]}|no display; start from a desktop"
    "a display that is not there|-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=:9876|${data[*]}|the display :9876 cannot be opened"
    "no OpenGL|SDL_VIDEODRIVER=dummy|${data[*]}|install a graphics driver with OpenGL ES 2"
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r what environment arguments expected <<<"$entry"
    # shellcheck disable=SC2086 # the table's fields are lists of words
    said=$(env $environment ASAN_OPTIONS=detect_leaks=0 "$game" $arguments 2>&1)
    status=$?
    if [ "$status" -eq 0 ] || [ "$(wc -l <<<"$said")" -ne 1 ] || ! grep -Eq -- "$expected" <<<"$said"; then
        printf 'FAILED: %s (status %d) said:\n%s\n' "$what" "$status" "$said"
        failed=1
    fi
done

# The game goes on without its login server, so it is stopped once it has given its advice. Its log is on the standard
# output, and anything on the standard error would be some library's own.
login=(--data-dir "$folder/login" --login-url http://127.0.0.1:1/)
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 "$game" "${login[@]}" >"$folder/out" 2>"$folder/err" &
running=$!
until grep -q "login server" "$folder/out" || ! kill -0 "$running" 2>/dev/null; do sleep 0.1; done
kill "$running" 2>/dev/null
wait "$running"
advice=$(grep -c "^Cannot reach the login server at .*start the game with ./run.sh.*--login-url" "$folder/out")
if [ "$advice" -ne 1 ] || [ -s "$folder/err" ]; then
    printf 'FAILED: an unreachable login server said:\n%s\n' "$(cat "$folder/out" "$folder/err")"
    failed=1
fi
exit $failed
