#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the named purposes need and the machine lacks: each
# purpose is a list scripts/packages-PURPOSE.txt (program, test, robust, win32, pkg, bench, ...).
# With no purpose named, every list. Usage: setup.sh [PURPOSE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

lists=()
if [ $# -eq 0 ]; then
    lists=("$here"/packages-*.txt)
else
    for purpose in "$@"; do
        [ -f "$here/packages-$purpose.txt" ] || { echo "no package list for '$purpose'" >&2; exit 2; }
        lists+=("$here/packages-$purpose.txt")
    done
fi

mapfile -t wanted < <(grep -hv '^\s*\(#\|$\)' "${lists[@]}" | sort -u)
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
# Another install may hold the package manager's lock for a while; wait for it.
apt_options=(-q -o DPkg::Lock::Timeout=900)
"${as_root[@]}" apt-get "${apt_options[@]}" update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y \
    --no-install-recommends "${missing[@]}"
