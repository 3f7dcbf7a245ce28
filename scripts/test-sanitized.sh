#!/usr/bin/env bash
# Builds the tests again with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer into
# build-sanitize/ (or $SANITIZE_BUILD_DIR) and runs them; any finding fails the test it occurs in.
# Tests labelled e2e drive the real program and are left to the plain run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}

# Set before the build too: test discovery runs the test programs.
export ASAN_OPTIONS=detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
# The sanitizers split their options at spaces, commas and colons unless a value is quoted.
suppressions=$root/tests/sanitizers/lsan.supp
export LSAN_OPTIONS="suppressions=\"$suppressions\""

BUILD_DIR=$build "$root/scripts/build.sh" -DMOJIPON_SANITIZE=ON
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" -LE e2e
