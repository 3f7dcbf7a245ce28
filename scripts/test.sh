#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
"$root/scripts/check-format.sh"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)"
"$root/scripts/test-sanitized.sh"
