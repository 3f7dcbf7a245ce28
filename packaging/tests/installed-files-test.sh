#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would, and checks what the desktop reads
# there: the entry and the metainfo pass their validators, and they agree with each other, with
# the installed program and with the icon files.
# Usage: installed-files-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
. "$(dirname "$0")/checks.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$entry" ] || { fail "no desktop entry at ${entry#"$stage"}"; finish; }
[ -f "$metainfo" ] || { fail "no metainfo at ${metainfo#"$stage"}"; finish; }

# Not even a hint: one with two main categories would list the drill twice in a menu.
if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
fi
# The default mode fetches every address the metainfo names, so one that does not exist fails,
# with a network or without.
if ! report=$(appstreamcli validate "$metainfo" 2>&1) ||
    grep -Eq '^ *[EW]:' <<<"$report"; then
    fail "appstreamcli validate: $report"
fi

# The entry starts the installed program and shows the installed icon.
program=$(entry_value "$entry" Exec)
[ -x "$stage/usr/bin/$program" ] || fail "Exec=$program is no program in /usr/bin"
expect "the entry's icon" "$(entry_value "$entry" Icon)" "$id"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
sizes=0
for icon in "$share"/icons/hicolor/*x*/apps/"$id".png; do
    [ -e "$icon" ] || continue
    size=$(basename "$(dirname "$(dirname "$icon")")")
    sizes=$((sizes + 1))
    dimensions=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    expect "pixels of the $size icon" "$dimensions" "$size"
done
[ "$sizes" -gt 0 ] || fail "no PNG icon in the hicolor theme"

# The metainfo speaks of the same entry and program.
metainfo_text() {
    sed -n "s:.*<$1>\(.*\)</${1%% *}>.*:\1:p" "$metainfo"
}
expect "metainfo id" "$(metainfo_text id)" "$id"
expect "metainfo launchable" "$(metainfo_text 'launchable type="desktop-id"')" "$id.desktop"
expect "metainfo binary" "$(metainfo_text binary)" "$program"

# Every text a menu shows has its Japanese form beside the English one.
for key in Name GenericName Comment Keywords; do
    [ -n "$(entry_value "$entry" "$key")" ] || fail "the entry has no $key"
    [ -n "$(entry_value "$entry" "$key\[ja\]")" ] || fail "the entry has no $key[ja]"
done
for element in name summary; do
    grep -q "<$element>" "$metainfo" || fail "the metainfo has no $element"
    grep -q "<$element xml:lang=\"ja\">" "$metainfo" || fail "the metainfo has no Japanese $element"
done

finish
