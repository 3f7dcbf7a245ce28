#!/usr/bin/env bash
# Sets up, builds and makes the Debian package in build/package/ (or $BUILD_DIR/package).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
