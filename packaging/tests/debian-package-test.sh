#!/usr/bin/env bash
# Builds the Debian package, reads its control fields, unpacks it into a scratch folder (nothing
# is installed on the machine) and starts the unpacked program on a private display.
# Usage: debian-package-test.sh BUILD_DIR APP_ID CPACK WITH_DISPLAY
set -euo pipefail
build=$1
id=$2
cpack=$3
with_display=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(make_package "$build" "$cpack" "$work/out") || { fail "no package"; finish; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

depends_line=$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')
echo "Depends: $depends_line"
expect "package name" "$(dpkg-deb -f "$deb" Package)" mojipon
expect "section" "$(dpkg-deb -f "$deb" Section)" education
expect "architecture" "$(dpkg-deb -f "$deb" Architecture)" "$(dpkg --print-architecture)"
# In a Wayland session Qt opens its window on Wayland only with its Wayland plugin installed.
expect "recommends" "$(dpkg-deb -f "$deb" Recommends)" qt6-wayland
# The project has no web site: the package names none.
expect "homepage" "$(dpkg-deb -f "$deb" Homepage)" ""

# Each relation on its own line, so that a clause is matched whole.
relations=$(sed 's/, /\n/g' <<<"$depends_line")
for wanted in \
    'fonts-morisawa-bizud-gothic' \
    'libqt6widgets6 (>= [0-9.]*)' \
    'libqt6core6 (>= [0-9.]*)' \
    'libc6 (>= [0-9.]*)' \
    'libstdc++6 (>= [0-9.]*)'; do
    grep -qx -- "$wanted" <<<"$relations" || fail "Depends lacks '$wanted'"
done

# The faces the window asks for first come from packages the package depends on.
for face in 'BIZ UDPGothic' 'BIZ UDPGothic:bold'; do
    match=$(fc-match -f '%{family}|%{file}' "$face")
    family=${match%%|*}
    if ! grep -q -- "${face%%:*}" <<<"$family"; then
        fail "'$face' is not installed here (got $family)"
        continue
    fi
    package=$(dpkg -S "${match#*|}" | cut -d: -f1)
    grep -Eq -- "(^| )$package( |$)" <<<"$relations" ||
        fail "Depends does not name $package, which has '$face'"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$id.desktop
program=$root/usr/bin/$(entry_value "$entry" Exec)
[ -x "$program" ] || { fail "the package holds no program for its entry"; finish; }
for file in "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
    share/doc/mojipon/copyright share/doc/mojipon/changelog.gz share/man/man6/mojipon.6.gz; do
    [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done
# The program must find its libraries where the system keeps them, not in this build.
if readelf -d "$program" | grep -E 'R(UN)?PATH'; then
    fail "the packaged program carries a library search path"
fi

# No window manager: it would give an icon of its own to a window that has none.
"$with_display" --no-wm "$here/unpacked-window-test.sh" "$program" "$entry" ||
    fail "the unpacked program's window"
# Once the files are where the desktop looks, the icon theme gives the icon, even to a copy of the
# program that has no installed icon beside it.
mkdir "$work/elsewhere"
cp "$program" "$work/elsewhere/"
XDG_DATA_DIRS=$root/usr/share:/usr/share "$with_display" --no-wm "$here/unpacked-window-test.sh" \
    "$work/elsewhere/$(basename "$program")" "$entry" ||
    fail "the moved copy's window, its icon from the theme"

finish
