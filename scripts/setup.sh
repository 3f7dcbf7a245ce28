#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the named purposes need and the machine lacks: each
# purpose is a list scripts/packages-PURPOSE.txt (program, test, robust, win32, pkg, bench, ...).
# With no purpose named, every list. The page's tests (purpose web) also get their node packages
# from npm, as pinned in tests/web/package-lock.json. Usage: setup.sh [PURPOSE...]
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

# The node packages, once nodejs is there: installed exactly as locked, unless they already are.
npm_step() {
    case " ${lists[*]} " in *"/packages-web.txt "*) ;; *) return 0 ;; esac
    local folder="$here/../tests/web"
    if ! (cd "$folder" && npm ls --all >/dev/null 2>&1); then
        (cd "$folder" && npm ci --no-audit --no-fund --ignore-scripts)
    fi
}

mapfile -t wanted < <(grep -hv '^\s*\(#\|$\)' "${lists[@]}" | sort -u)
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    npm_step
    exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
# Another install may hold the package manager's lock for a while; wait for it.
apt_options=(-q -o DPkg::Lock::Timeout=900)
"${as_root[@]}" apt-get "${apt_options[@]}" update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y \
    --no-install-recommends "${missing[@]}"
npm_step
