#!/usr/bin/env bash
# Installs only what the program and its Debian package need, builds the program and makes the
# package in build/package/ (or $BUILD_DIR/package). A build folder made by the test command is
# reused as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" program deb
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DBUILD_TESTING=OFF
fi
cmake --build "$build"
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
