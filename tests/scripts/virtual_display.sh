# Shared by the window tests under Xvfb (sourced, not run). The caller sets
# xvfb, xdotool and work (a folder of its own) and defines fail MESSAGE,
# which must not return.

# Succeeds once "$@" does, trying every 0.1 s for at most $1 seconds.
retry() {
  local tenths=$(( $1 * 10 )) i
  shift
  for (( i = 0; i < tenths; i++ )); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts a virtual X server and exports its DISPLAY; xvfb_pid holds it.
# Xvfb picks a free display number itself and tells it through -displayfd,
# so runs side by side never share a server (and never find each other's
# window).
start_virtual_display() {
  "$xvfb" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local failed=
  if retry 10 display_known; then
    export DISPLAY=":$(head -n 1 "$work/display")"
    retry 10 "$xdotool" getdisplaygeometry >/dev/null 2>&1 || failed=1
  else
    failed=1
  fi
  if [ -n "$failed" ]; then
    cat "$work/xvfb.log" >&2
    fail "no Xvfb display could be started"
  fi
}
display_known() {
  kill -0 "$xvfb_pid" 2>/dev/null || return 1
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null
}

stop_virtual_display() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}

# Runs START (a function that starts the game in the background, sets
# game_pid and writes its output to LOG) and waits for the game's window
# titled "Varnok", whose id goes in window. On a heavily loaded machine a
# fresh server has now and then turned the game's first connection away
# ("no display") although it answered xdotool: such a start is tried
# again, at most three times in all. Any other early end is a failure at
# once.
start_game_window() {
  local start=$1 log=$2 attempt i found
  window=
  for (( attempt = 1; attempt <= 3; attempt++ )); do
    "$start"
    for (( i = 0; i < 200; i++ )); do
      find_game_window
      found=$?
      [ "$found" -eq 1 ] || break
      sleep 0.1
    done
    [ "$found" -eq 0 ] && return 0
    [ "$found" -eq 1 ] && fail "no window titled \"Varnok\" within 20 s"
    wait "$game_pid" 2>/dev/null
    game_pid=
    grep -q "no display" "$log" || fail "the game ended before its window appeared"
    sleep 1
  done
  fail "the game ended before its window appeared"
}
find_game_window() {
  kill -0 "$game_pid" 2>/dev/null || return 2
  window=$("$xdotool" search --name '^Varnok$' 2>/dev/null | head -n 1)
  [ -n "$window" ]
}

# The visible top-level windows, one id a line. SDL's message box names
# itself only in UTF-8, which xdotool's name search can't read: a box is
# found as a visible window that was not there before.
visible_windows() { "$xdotool" search --onlyvisible --maxdepth 1 --class '' 2>/dev/null; }

# Sets box to a visible window that is not among $windows_before nor
# titled "Varnok" (a game's own window), and succeeds when there is one.
find_new_box() {
  local known=(-e none) id
  for id in $windows_before $("$xdotool" search --name '^Varnok$' 2>/dev/null); do known+=(-e "$id"); done
  box=$(visible_windows | grep -vxF "${known[@]}" | head -n 1)
  [ -n "$box" ]
}

# Waits at most 10 s for the process $1 to end and sets ended_status to its
# exit status; leaves it empty when it is still running.
wait_for_end() {
  local pid=$1 i
  ended_status=
  for (( i = 0; i < 100; i++ )); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      ended_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
