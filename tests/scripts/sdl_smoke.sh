#!/bin/bash
# Starts the game in a real window under Xvfb at the scale its settings ask
# for, checks its minimum size (when xprop is there), sends it the action
# key and checks that the key reached the game; toggles fullscreen (F11,
# Alt+Enter) and takes a screenshot (F12); starts a second game, which
# says in a message box that the first is running; checks that SIGTERM
# ends it with 0 and that the settings keep the window's scale.
# usage: sdl_smoke.sh VARNOK_EXECUTABLE DATA_DIR
set -u

game=${1:?usage: sdl_smoke.sh VARNOK_EXECUTABLE DATA_DIR}
data=${2:?usage: sdl_smoke.sh VARNOK_EXECUTABLE DATA_DIR}
xvfb=${VARNOK_XVFB:-Xvfb}
xdotool=${VARNOK_XDOTOOL:-xdotool}

work=$(mktemp -d "${TMPDIR:-/tmp}/varnok-smoke-XXXXXX") || exit 1
xvfb_pid=
game_pid=

cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "sdl_smoke: FAIL: $*" >&2
  if [ -s "$work/game.log" ]; then
    echo "--- game output:" >&2
    cat "$work/game.log" >&2
  fi
  exit 1
}

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display

trace="$work/keys.trace"
: >"$trace"
# The window remembers its scale: one smaller than the largest that fits.
printf 'WindowScale=2\n' >"$work/settings.ini"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# Its own lock folder, settings and saves folder, so a game the user is
# playing neither blocks this run nor has its settings or saves touched;
# X libraries leak, so leak checking is off.
start_game() {
  VARNOK_KEY_TRACE="$trace" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$game" --data "$data" --config "$work/settings.ini" >"$work/game.log" 2>&1 &
  game_pid=$!
}

start_game_window start_game "$work/game.log"

# The window can't be made smaller than one screen pixel a pixel, so the
# soft-key row is never cut off: its size hints hold the frame's size.
if [ -n "${VARNOK_XPROP:-}" ]; then
  "$VARNOK_XPROP" -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 176 by 220" ||
    fail "the window has no minimum size of 176x220: $("$VARNOK_XPROP" -id "$window" WM_NORMAL_HINTS)"
fi

# Width and height of the game's window.
window_size() { "$xdotool" getwindowgeometry --shell "$window" 2>/dev/null | awk -F= '/^(WIDTH|HEIGHT)=/ {printf "%s%s", sep, $2; sep="x"}'; }
size_is() { [ "$(window_size)" = "$1" ]; }
retry 10 size_is 352x440 || fail "the window is $(window_size), not the 352x440 of WindowScale=2"

# The action key: through the focused window first (XTEST), then sent to
# the window directly; the logo screen may drop a key or two while it
# fades in, so keep pressing until one arrives.
key_arrived() { grep -qx 3006 "$trace"; }
arrived=0
for (( i = 0; i < 40; i++ )); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended while keys were sent"
  "$xdotool" windowfocus "$window" >/dev/null 2>&1
  if (( i % 2 == 0 )); then
    "$xdotool" key Return >/dev/null 2>&1
  else
    "$xdotool" key --window "$window" Return >/dev/null 2>&1
  fi
  if retry 1 key_arrived; then
    arrived=1
    break
  fi
done
(( arrived )) || fail "the action key (3006) never reached the game within 40 s"

# F11 and Alt+Enter: where a window manager carries fullscreen out, it
# covers the screen and is kept in the settings, and the second press gives
# the window its scale back. A bare Xvfb has none: there the window stays
# windowed at its size and the settings keep no fullscreen. The keys never
# reach the game.
screen_size=$("$xdotool" getdisplaygeometry | tr ' ' x)
setting_is() { grep -qx "$1" "$work/settings.ini"; }
if [ -n "${VARNOK_XPROP:-}" ] && "$VARNOK_XPROP" -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; then
  "$xdotool" key --window "$window" F11 >/dev/null 2>&1
  retry 10 setting_is Fullscreen=1 || fail "F11 kept no Fullscreen=1 in the settings"
  retry 10 size_is "$screen_size" || fail "fullscreen is $(window_size), not the screen's $screen_size"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended in fullscreen"
  "$xdotool" key --window "$window" alt+Return >/dev/null 2>&1
  retry 10 setting_is Fullscreen=0 || fail "Alt+Enter kept no Fullscreen=0 in the settings"
else
  for keys in F11 alt+Return; do
    "$xdotool" key --window "$window" "$keys" >/dev/null 2>&1
    retry 10 setting_is Fullscreen=0 || fail "$keys without a window manager kept no Fullscreen=0 in the settings"
    size_is 352x440 || fail "after $keys without a window manager the window is $(window_size), not 352x440"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended after $keys"
    # So that the next key's write is seen anew.
    sed -i '/^Fullscreen=/d' "$work/settings.ini"
  done
fi
retry 10 size_is 352x440 || fail "out of fullscreen the window is $(window_size), not 352x440"

# F12: a PNG of the frame in the saves folder's screenshots/, and where it
# went on standard output.
"$xdotool" key --window "$window" F12 >/dev/null 2>&1
shot_said() { grep -q "^Screenshot saved: $work/data/varnok/screenshots/varnok-.*\.png$" "$work/game.log"; }
retry 10 shot_said || fail "F12 said nowhere that it saved a screenshot"
shot=$(sed -n 's/^Screenshot saved: //p' "$work/game.log" | head -n 1)
[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot $shot is no PNG"
grep -vqx 3006 "$trace" && fail "a key other than the action key reached the game: $(tr '\n' ' ' <"$trace")"

# A second start while the first runs says so on stderr and in a message
# box, since a desktop launcher shows nobody its stderr; the box's OK (the
# Return key) ends it with status 1.
windows_before=$(visible_windows)
VARNOK_KEY_TRACE="$work/second.trace" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" \
  SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  "$game" --data "$data" --config "$work/settings.ini" >"$work/second.log" 2>&1 &
second_pid=$!
retry 20 find_new_box || { kill -KILL "$second_pid" 2>/dev/null; fail "a second start showed no message box: $(cat "$work/second.log")"; }
grep -qx "Varnok is already running." "$work/second.log" ||
  { kill -KILL "$second_pid" 2>/dev/null; fail "a second start said no \"Varnok is already running.\" on stderr: $(cat "$work/second.log")"; }
second_status=
for (( i = 0; i < 100; i++ )); do
  if ! kill -0 "$second_pid" 2>/dev/null; then
    wait "$second_pid"
    second_status=$?
    break
  fi
  (( i % 10 == 0 )) && "$xdotool" key --window "$box" Return >/dev/null 2>&1
  sleep 0.1
done
if [ -z "$second_status" ]; then
  kill -KILL "$second_pid" 2>/dev/null
  fail "the second start's message box did not close on Return"
fi
[ "$second_status" -eq 1 ] || fail "the second start ended with status $second_status, not 1"

# A stop request goes through the game's stop hook and ends with status 0.
kill -TERM "$game_pid"
status=
for (( i = 0; i < 100; i++ )); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    status=$?
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "the game did not end within 10 s of SIGTERM"
fi
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
setting_is WindowScale=2 || fail "the settings lost the window's scale: $(cat "$work/settings.ini")"
echo "sdl_smoke: window found at its scale, key delivered, fullscreen and back, screenshot taken, second start's box shown, clean exit"
exit 0
