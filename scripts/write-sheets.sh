#!/usr/bin/env bash
# Writes every contact sheet of the art into docs/ from freshly built data,
# in the test command's build folder. With a folder as argument it also
# writes every sound as a .wav and every interface picture as a PNG there,
# to listen to and look at. Look at each changed sheet before committing it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
# shellcheck disable=SC2086
ensure_packages $VARNOK_TEST_PACKAGES
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_SANITIZE=ON >/dev/null
# One job per core unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target varnok-sheets
exec "$build/bin/varnok-sheets" "$root/docs" "$@"
