#!/usr/bin/env bash
# Sets up the machine for every purpose, then configures the whole project (every optional part
# on) into build/ (or $BUILD_DIR) and builds it. Further arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DBUILD_TESTING=ON -DMOJIPON_WINDOWS=ON -DMOJIPON_FUZZ=ON -DMOJIPON_BENCH=ON \
    -DMOJIPON_PACKAGE_CHECKS=ON -DMOJIPON_WEB=ON "$@"
cmake --build "$build"
