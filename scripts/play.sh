#!/usr/bin/env bash
# Builds the game and its demo data, then starts it in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
# shellcheck disable=SC2086
ensure_packages $VARNOK_PLAY_PACKAGES
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF -DVARNOK_BENCH=OFF >/dev/null
# One job per core unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
exec "$build/bin/varnok" "$@"
