#!/bin/sh
# Installs the build into a fresh prefix, stripped, and runs the installed program there: only
# the program is in bin/, and it finds its word list and help file under share/morvane/. Then
# the README's uninstall leaves the prefix empty.
# Usage: install.sh BUILD_DIR README
set -eu
build=$1
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
[ "$(ls "$prefix/bin")" = morvane ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"
! readelf -S "$prefix/bin/morvane" | grep -q '\.symtab' || fail "the program is not stripped"
for file in share/morvane/morvane.lst share/morvane/morvane.HLP share/man/man1/morvane.1 \
    share/applications/io.github.morvane.Morvane.desktop \
    share/metainfo/io.github.morvane.Morvane.metainfo.xml \
    share/icons/hicolor/48x48/apps/morvane.png share/locale/ja/LC_MESSAGES/morvane.mo; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# socio- is on the installed list; the user has none of their own yet.
mkdir "$work/scans" "$work/home"
printf 'a socio-\r\neconomic view\r\n' >"$work/scans/a.txt"
HOME=$work/home XDG_CONFIG_HOME= MORVANE_WINDIR= "$prefix/bin/morvane" --convert "$work/scans" \
    >/dev/null 2>"$work/err" || fail "the run failed: $(cat "$work/err")"
[ "$(cat "$work/scans/A.000")" = "$(printf 'a socio-economic\r\nview\r')" ] ||
    fail "the installed word list was not read: $(cat "$work/scans/A.000")"
[ ! -e "$work/home/.config/morvane/morvane.lst" ] || fail "a run wrote the user's list"

HOME=$work/home "$prefix/bin/morvane" --help >"$work/help"
grep -qF "$prefix/share/morvane/morvane.lst" "$work/help" ||
    fail "--help names no installed list: $(cat "$work/help")"
[ -f "$prefix/share/morvane/morvane.HLP" ] || fail "no help file beside the list"

# The README's uninstall, as written there, on this build's manifest.
uninstall=$(awk '/To uninstall/ { found = 1; next }
    found && /^    / { sub(/^    /, ""); print; listed = 1; next }
    listed { exit }' "$readme" | sed "s|build/release/|$build/|g")
[ -n "$uninstall" ] || fail "no uninstall in $readme"
sh -c "$uninstall" || fail "the uninstall failed: $uninstall"
[ ! -e "$prefix" ] || fail "the uninstall left $(find "$prefix" | head -n 5)"
