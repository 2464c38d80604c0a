#!/bin/bash
# The message boxes of a windowed start end on a stop request. Under Xvfb,
# with a first game in its window: a second start shows its box "Varnok is
# already running.", and SIGTERM, SIGINT or SIGHUP sent while the box is up
# end it with status 1, the message kept on stderr. A start without its
# game data shows its "Fatal Error" box over its window, and each of the
# three ends it with status 1 the same way; each start finds the lock the
# one before held free again. A stop that comes during either start,
# before its box, ends it with status 1 and the message kept without any
# box. Then the first game is ended.
# usage: sdl_box_stop.sh VARNOK_EXECUTABLE DATA_DIR
set -u

game=${1:?usage: sdl_box_stop.sh VARNOK_EXECUTABLE DATA_DIR}
data=${2:?usage: sdl_box_stop.sh VARNOK_EXECUTABLE DATA_DIR}
xvfb=${VARNOK_XVFB:-Xvfb}
xdotool=${VARNOK_XDOTOOL:-xdotool}

work=$(mktemp -d "${TMPDIR:-/tmp}/varnok-box-stop-XXXXXX") || exit 1
xvfb_pid=
game_pid=
boxed_pid=

cleanup() {
  for pid in $game_pid $boxed_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  # A server held by a failed check must run again to hear its stop.
  [ -n "$xvfb_pid" ] && kill -CONT "$xvfb_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "sdl_box_stop: FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
  done
  exit 1
}

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display

mkdir -p "$work/runtime" "$work/runtime-empty" "$work/no-data" && chmod 700 "$work/runtime" "$work/runtime-empty"
# A game with its own lock folder (RUNTIME), settings and saves folder, so a
# game the user is playing neither blocks this run nor has its files
# touched; X libraries leak, so leak checking is off. The rest are the
# game's arguments. Only for the background: the subshell becomes the
# game, so $! is the game's own pid, the one the signals go to.
run_game() {
  local runtime=$1
  shift
  XDG_RUNTIME_DIR="$runtime" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" exec "$game" --config "$work/settings.ini" "$@"
}
start_first_game() {
  run_game "$work/runtime" --data "$data" >"$work/game.log" 2>&1 &
  game_pid=$!
}
start_game_window start_first_game "$work/game.log"

# Starts a game that shows a box (the arguments as run_game's) with its
# output in LOG, waits for its box and sends it SIGNAL; it must end with
# status 1 within 10 s, have said MESSAGE on stderr and take its box away.
stop_boxed_start() {
  local signal=$1 log=$2 message=$3
  shift 3
  windows_before=$(visible_windows)
  run_game "$@" >"$log" 2>&1 &
  boxed_pid=$!
  retry 20 find_new_box || fail "$(basename "$log" .log): no message box within 20 s"
  kill -"$signal" "$boxed_pid"
  wait_for_end "$boxed_pid" ||
    fail "$(basename "$log" .log): still running 10 s after SIG$signal with its box up"
  boxed_pid=
  [ "$ended_status" -eq 1 ] || fail "$(basename "$log" .log): ended with status $ended_status after SIG$signal, not 1"
  grep -qxF "$message" "$log" || fail "$(basename "$log" .log): said no \"$message\" on stderr"
  # SDL shows the box from a process of its own: it goes too.
  retry 10 box_gone || fail "$(basename "$log" .log): its box stayed on the screen 10 s after SIG$signal"
}
box_gone() { ! visible_windows | grep -qxF "$box"; }

for signal in TERM INT HUP; do
  stop_boxed_start "$signal" "$work/second-$signal.log" "Varnok is already running." "$work/runtime" --data "$data"
  kill -0 "$game_pid" 2>/dev/null || fail "the first game ended while a second start was stopped with SIG$signal"
done

# The missing-data message, as the game says it on stderr.
missing_data="Fatal Error: The game data VarnokData.pdb is missing or damaged in $work/no-data/."
for signal in TERM INT HUP; do
  stop_boxed_start "$signal" "$work/fatal-$signal.log" "$missing_data" "$work/runtime-empty" --data "$work/no-data"
done

# Starts a game that would show a box (the arguments as run_game's) with
# its output in LOG while the X server is stopped: the start waits in its
# connection to the display, before any box. Once the game has its stop
# handlers it gets SIGTERM there and the server runs again. It must end
# with status 1 within 10 s, have said MESSAGE on stderr and never show its
# box: a box shown after the stop came would stay until it was clicked.
stop_start_before_its_box() {
  local log=$1 message=$2
  shift 2
  windows_before=$(visible_windows)
  kill -STOP "$xvfb_pid"
  run_game "$@" >"$log" 2>&1 &
  boxed_pid=$!
  if ! retry 20 has_stop_handlers "$boxed_pid"; then
    kill -CONT "$xvfb_pid"
    fail "$(basename "$log" .log): no stop handlers within 20 s"
  fi
  kill -TERM "$boxed_pid"
  kill -CONT "$xvfb_pid"
  wait_for_end "$boxed_pid" ||
    fail "$(basename "$log" .log): still running 10 s after a SIGTERM that came before its box"
  boxed_pid=
  [ "$ended_status" -eq 1 ] || fail "$(basename "$log" .log): ended with status $ended_status, not 1"
  grep -qxF "$message" "$log" || fail "$(basename "$log" .log): said no \"$message\" on stderr"
  if find_new_box; then fail "$(basename "$log" .log): its box is on the screen after a stop that came before it"; fi
}
# The game itself (not the shell that starts it) catches SIGTERM, so its
# handlers are in place: in the caught mask, signal n is bit n - 1.
has_stop_handlers() {
  local pid=$1 caught
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$game_exe" ] || return 1
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  [ -n "$caught" ] && (( 0x$caught & (1 << (15 - 1)) ))
}
game_exe=$(readlink -f "$game")

stop_start_before_its_box "$work/second-early.log" "Varnok is already running." "$work/runtime" --data "$data"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended while a second start was stopped before its box"
stop_start_before_its_box "$work/fatal-early.log" "$missing_data" "$work/runtime-empty" --data "$work/no-data"

kill -TERM "$game_pid"
wait_for_end "$game_pid" || fail "the first game did not end within 10 s of SIGTERM"
game_pid=
[ "$ended_status" -eq 0 ] || fail "the first game ended with status $ended_status after SIGTERM"
echo "sdl_box_stop: the second start's box and the fatal error's box each ended with status 1 on SIGTERM, SIGINT and SIGHUP, and showed none after a SIGTERM before them"
exit 0
