#!/usr/bin/env bash
# Builds the Debian package and runs lintian on it with every tag on show, the pedantic and the
# experimental ones too. An error or a warning fails; the rest is printed for the record.
# Usage: lintian-test.sh BUILD_DIR CPACK
set -euo pipefail
build=$1
cpack=$2
. "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(make_package "$build" "$cpack" "$work/out") || { fail "no package"; finish; }

status=0
report=$(lintian --display-level '>=pedantic' --display-experimental --show-overrides \
    --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1) || status=$?
echo "lintian $(basename "$deb"): exit status $status"
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
tags=$(grep -E '^[EW]: ' <<<"$report" || true)
[ -z "$tags" ] || fail "lintian reports errors or warnings:"$'\n'"$tags"

finish
