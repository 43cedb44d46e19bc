#!/usr/bin/env bash
# The game in a real window on a virtual display: it opens, draws the scene
# through its GL context and records what it showed, with no error line.
# Usage: window_test.sh PATH_TO_GAME
set -u
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export GAME_DATA_DIR="$dir/data" GAME_CACHE_DIR="$dir/cache"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x800x24" timeout 60 "$game" MainMenu --window --frames 20 \
  --record "$dir/frames" --record-every 10 </dev/null >"$dir/out" 2>"$dir/err"
status=$?
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 0 ] || fail "the windowed run exited $status"
if grep -qE 'error|cannot' "$dir/out" "$dir/err"; then fail "the windowed run reported:"; grep -hE 'error|cannot' "$dir/out" "$dir/err"; fi
[ -s "$dir/frames/frame-000010.png" ] || fail "the window's frame 10 was not recorded"
[ "$failures" -eq 0 ] && echo "window: the menu opened, drew and recorded in a window"
exit $((failures > 0))
