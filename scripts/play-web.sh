#!/usr/bin/env bash
# Installs what the page needs, builds it into $BUILD_DIR/web/site (a folder of static files) and
# serves it on 127.0.0.1, printing the address; PORT picks the port (default 8019).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
port=${PORT:-8019}

"$root/scripts/setup.sh" program web
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DBUILD_TESTING=OFF -DMOJIPON_WEB=ON
else
    cmake "$build" -DMOJIPON_WEB=ON >/dev/null
fi
cmake --build "$build" --target web_site
echo "http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$build/web/site" "$port"
