#!/usr/bin/env bash
# Installs the build into a scratch folder and reads the manual page there as man shows it: it
# must format without a warning, and it and the README must name every caption of the window's
# menus, as the window itself gives them, so that a player who cannot read Japanese yet finds
# each command.
# Usage: manual-page-test.sh SOURCE_DIR BUILD_DIR MENU_CAPTIONS
set -euo pipefail
source=$1
build=$2
menu_captions=$3
. "$(dirname "$0")/checks.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
page=$stage/usr/share/man/man6/mojipon.6.gz
[ -f "$page" ] || { fail "no manual page at ${page#"$stage"}"; finish; }

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$stage/warnings")
[ ! -s "$stage/warnings" ] || fail "man warns: $(cat "$stage/warnings")"
grep -q '^NAME' <<<"$text" || fail "the page formats to no NAME section: $text"
whatis=$(lexgrog "$page") || fail "lexgrog finds no description line: $whatis"

captions_text=$(QT_QPA_PLATFORM=offscreen "$menu_captions") || fail "$menu_captions failed"
mapfile -t captions <<<"$captions_text"
[ -n "$captions_text" ] || fail "the window has no menu captions"
for caption in "${captions[@]}"; do
    grep -qF -- "$caption" <<<"$text" || fail "the manual page does not name the menu's '$caption'"
    grep -qF -- "$caption" "$source/README.md" || fail "the README does not name the menu's '$caption'"
done

finish
