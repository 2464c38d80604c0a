#!/usr/bin/env bash
# The long run of the fresh-paint check: the checked monkey from every one
# of the starts of tests/monkey/starts.txt (the list the test command plays
# too), SEEDS seeds each (64 unless given), in the plain build (no
# sanitizers: a check is cheapest there), as many runs at once as the
# machine has cores (or CMAKE_BUILD_PARALLEL_LEVEL says). A run from a
# place plays KEYS keys (3000 unless given). A run from the default start
# "explore" plays EXPLORE_KEYS (30000 unless given): its legs go on to
# cells no leg has stood on, and what long play meets there (a map's far
# corners, the later legs, a fall on a tick) comes thousands of keys in.
# A key costs about the same from every start, so such a run takes as long
# as ten from a place (some five minutes); those long runs start first, so
# that none is left alone at the end. Each run plays on
# past a difference; at the end it prints the keys per second, the checked
# frames per place over all runs, and every difference and failure with
# its seed, start and key. Status 1 on any of them, 0 otherwise.
# VARNOK_FRESH_PAINT_RULES=0 (the check with its rules off) and
# VARNOK_FRESH_PAINT_DUMP=DIR pass through to every run.
#
#   scripts/fresh-paint-soak.sh [SEEDS [KEYS [EXPLORE_KEYS]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-64}
keys=${2:-3000}
explore_keys=${3:-30000}
case "$seeds$keys$explore_keys" in
  *[!0-9]*)
    echo "usage: scripts/fresh-paint-soak.sh [SEEDS [KEYS [EXPLORE_KEYS]]]" >&2
    exit 2
    ;;
esac
. "$root/scripts/packages.sh"
# shellcheck disable=SC2086
ensure_packages $VARNOK_PLAY_PACKAGES libgtest-dev libgmock-dev
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

build="$root/build/soak"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOK_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target varnok-monkey
monkey="$build/bin/varnok-monkey"

starts=$(grep -v '^#' "$root/tests/monkey/starts.txt")
[ -n "$starts" ] || { echo "fresh-paint-soak: tests/monkey/starts.txt lists no starts" >&2; exit 1; }

runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT

# One run: its output and its differences beside each other, its status
# in a file of its own.
run_one() {
  local start=$1 seed=$2
  local name="$runs/$start-$seed"
  local status=0 run_keys=$keys
  if [ "$start" = explore ]; then run_keys=$explore_keys; fi
  VARNOK_FRESH_PAINT_LOG="$name.log" "$monkey" --start "$start" --seed "$seed" --keys "$run_keys" --fresh-paint 1 \
    >"$name.out" 2>"$name.err" || status=$?
  echo "$status" >"$name.status"
}
export -f run_one
export runs monkey keys explore_keys

count=0
for start in $starts; do count=$((count + 1)); done
echo "fresh-paint-soak: $seeds seeds x $count starts, $keys keys a run ($explore_keys from explore), $jobs at a time"
began=$(date +%s.%N)
# The long runs first.
for start in $(printf '%s\n' $starts | grep -x explore || true) $(printf '%s\n' $starts | grep -vx explore || true); do
  for seed in $(seq 1 "$seeds"); do echo "$start $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1"'
ended=$(date +%s.%N)

total_keys=$(cat "$runs"/*.out | sed -n 's/^varnok-monkey: seed [0-9]*, \([0-9]*\) keys,.*/\1/p' | awk '{s += $1} END {print s + 0}')
awk -v keys="$total_keys" -v began="$began" -v ended="$ended" -v jobs="$jobs" 'BEGIN {
  seconds = ended - began
  printf "fresh-paint-soak: %d keys in %.0f s: %.0f keys a second, %.1f a second of each of %d runs at once\n",
         keys, seconds, keys / seconds, keys / seconds / jobs, jobs
}'
echo "fresh-paint-soak: checked frames per place, over all runs:"
cat "$runs"/*.out | sed -n 's/^varnok-monkey: checked at \(.*\): \([0-9]*\)$/\1\t\2/p' |
  awk -F'\t' '{n[$1] += $2} END {for (p in n) printf "  %-32s %d\n", p, n[p]}' | sort

found=0
for status_file in "$runs"/*.status; do
  name=${status_file%.status}
  run=${name##*/}
  start=${run%-*}
  # Every line the monkey writes on a difference or a failure names its
  # seed and key; the start is the run's.
  if grep -q '^varnok-monkey: seed' "$name.err"; then
    sed "s/^varnok-monkey: /  start $start, /" "$name.err" | grep '^  start'
    found=1
  fi
  if [ "$(cat "$status_file")" != 0 ]; then
    echo "  start $start, seed ${run##*-}: the run ended with status $(cat "$status_file")"
    tail -n 5 "$name.err" | sed 's/^/    /'
    found=1
  fi
done
if [ "$found" = 1 ]; then
  # The same kind met again and again reads best as one line with its
  # count: the text after the key, the place in the frame left out.
  echo "fresh-paint-soak: by kind:"
  cat "$runs"/*.err | sed -n 's/^varnok-monkey: seed [0-9]*, key [0-9]*\( ([^)]*)\)\{0,1\}: //p' |
    sed 's/ first at ([0-9]*, [0-9]*), [0-9]* pixels//' | sort | uniq -c | sort -rn | sed 's/^/  /'
fi
if [ "$found" = 0 ]; then
  echo "fresh-paint-soak: no difference"
else
  echo "fresh-paint-soak: differences or failures above"
fi
exit "$found"
