#!/usr/bin/env bash
# The game runner given what a user may hand it: scene names that climb out
# of a folder, absolute or very long; data and cache folders that are files;
# input scripts that are missing, folders, FIFOs or huge. Each must end in time with
# its status (2 for what the user asked wrongly, 1 for a failed run) and, where
# the runner reports it itself, one line on standard error, creating nothing
# outside its data and cache folders.
# Usage: game_front_door_test.sh PATH_TO_GAME
set -u
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export GAME_DATA_DIR="$dir/data" GAME_CACHE_DIR="$dir/cache"
run() { timeout 20 "$game" "$@" </dev/null >"$dir/out" 2>"$dir/err"; }

# expect STATUS DESCRIPTION ARGUMENTS...: that status and one line on standard error.
expect() {
  local want="$1" what="$2"
  shift 2
  run "$@"
  local got=$?
  [ "$got" -eq "$want" ] || { fail "$what: exit $got, expected $want"; cat "$dir/err"; return; }
  [ "$(wc -l <"$dir/err")" -eq 1 ] || { fail "$what: not one line on standard error:"; cat "$dir/err"; }
}

# expect_usage_error DESCRIPTION ARGUMENTS...: exit 2, in time (the wording of
# option errors belongs to the option parsing).
expect_usage_error() {
  local what="$1"
  shift
  run "$@"
  local got=$?
  [ "$got" -eq 2 ] || { fail "$what: exit $got, expected 2"; cat "$dir/err"; }
}

printf 'x' >"$dir/file"
mkdir "$dir/folder"
mkfifo "$dir/fifo.input"
truncate -s 100M "$dir/huge.input"
long="$(printf 'x%.0s' $(seq 300))"
outside() { find "$dir" \( -path "$dir/data" -o -path "$dir/cache" -o -name out -o -name err \) -prune -o -print | sort; }
before="$(outside)"

for scene in ../x ../../etc/passwd /etc/passwd "$long" ""; do
  expect 2 "the scene \"$scene\"" "$scene" --frames 1
done
# expect_folder_refused DESCRIPTION ARGUMENTS...: exit 1 with one line naming the folder $dir/file.
expect_folder_refused() {
  expect 1 "$@"
  grep -qxF "game: cannot use the folder \"$dir/file\": Not a directory" "$dir/err" ||
    { fail "$1: the error does not name the folder:"; cat "$dir/err"; }
}
expect_folder_refused "a data folder that is a file" HostDemo --frames 1 --data-dir "$dir/file"
expect_folder_refused "a cache folder that is a file" HostDemo --frames 1 --cache-dir "$dir/file"
expect_folder_refused "a record folder that is a file" HostDemo --frames 1 --record "$dir/file"
expect 2 "a huge input script" HostDemo --frames 1 --input "$dir/huge.input"
expect_usage_error "a missing input script" HostDemo --frames 1 --input "$dir/missing.input"
expect_usage_error "a folder as input script" HostDemo --frames 1 --input "$dir/folder"
expect 2 "a FIFO as input script" HostDemo --frames 1 --input "$dir/fifo.input"

# A display named but not there: one line that names it, none from a library.
# (Last, as it changes the environment.)
# A session bus that is not there either, so that the window system starts none.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export DISPLAY=:7391 DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus"
expect 2 "a display that is not there" HostDemo --frames 1 --window
grep -qxF 'game: cannot open a window: no display could be opened at DISPLAY=":7391"' "$dir/err" ||
  { fail "the missing display is not named:"; cat "$dir/err"; }

[ "$(outside)" = "$before" ] || { fail "something outside the data and cache folders changed"; diff <(echo "$before") <(outside); }
exit $((failures > 0))
