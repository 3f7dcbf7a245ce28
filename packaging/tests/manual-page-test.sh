#!/usr/bin/env bash
# Installs the build into a scratch folder and reads the manual page there as man shows it: it
# must format without a warning, and it and the README must name every caption of the window's
# menus, so that a player who cannot read Japanese yet finds each command.
# Usage: manual-page-test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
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

mapfile -t captions < <(python3 - "$source/ui/TForm1.ui" <<'PY'
import sys
import xml.etree.ElementTree as tree
form = tree.parse(sys.argv[1]).getroot()
for menu in form.iter("widget"):
    if menu.get("class") == "QMenu":
        print(menu.findtext("property[@name='title']/string"))
for action in form.iter("action"):
    print(action.findtext("property[@name='text']/string"))
PY
)
[ ${#captions[@]} -gt 0 ] || fail "no menu caption found in ui/TForm1.ui"
for caption in "${captions[@]}"; do
    grep -qF -- "$caption" <<<"$text" || fail "the manual page does not name the menu's '$caption'"
    grep -qF -- "$caption" "$source/README.md" || fail "the README does not name the menu's '$caption'"
done

finish
