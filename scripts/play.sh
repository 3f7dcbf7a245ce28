#!/usr/bin/env bash
# Installs only what the program needs, builds only the program and starts the game. A build
# folder made by the test command is reused as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" program
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DBUILD_TESTING=OFF
fi
cmake --build "$build" --target mojipon
exec "$build/app/mojipon"
