#!/bin/sh
# Builds the Debian package from a copy of the source, as `dpkg-buildpackage -us -uc -b` would
# in the source folder, checks it with lintian (an error fails) and its file list, then installs
# it with apt and converts a file with the installed program. Run as root (CI).
# Usage: debian_package.sh SOURCE_DIR [DPKG-BUILDPACKAGE-OPTION...]
set -eu
source=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
installed=no
cleanup() {
    [ "$installed" = no ] || apt-get purge -y morvane >/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "debian package: $*" >&2; exit 1; }

# dpkg-buildpackage writes the package beside the source folder: a copy keeps both clean.
mkdir "$work/morvane"
tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . |
    tar -C "$work/morvane" -xf -
(cd "$work/morvane" && dpkg-buildpackage -us -uc -b "$@") >"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed"; }
version=$(cd "$source" && dpkg-parsechangelog -S Version)
deb=$work/morvane_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"
grep 'tests passed' "$work/build.log" || echo "(built without its tests)"

echo "lintian:"
lintian --fail-on error --display-info "$work"/morvane_"${version}"_amd64.changes ||
    fail "lintian reports an error"

# The files of the package, the command line's Japanese catalogue among them.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/files"
sort >"$work/expected" <<FILES
/usr/bin/morvane
/usr/share/applications/io.github.morvane.Morvane.desktop
/usr/share/doc/morvane/changelog.gz
/usr/share/doc/morvane/copyright
/usr/share/icons/hicolor/16x16/apps/morvane.png
/usr/share/icons/hicolor/256x256/apps/morvane.png
/usr/share/icons/hicolor/32x32/apps/morvane.png
/usr/share/icons/hicolor/48x48/apps/morvane.png
/usr/share/locale/ja/LC_MESSAGES/morvane.mo
/usr/share/man/man1/morvane.1.gz
/usr/share/metainfo/io.github.morvane.Morvane.metainfo.xml
/usr/share/morvane/morvane.HLP
/usr/share/morvane/morvane.lst
FILES
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"
echo "files:"
cat "$work/files"

(cd "$work" && apt install -y "./$(basename "$deb")") >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt install failed"; }
installed=yes
[ "$(command -v morvane)" = /usr/bin/morvane ] || fail "morvane is not /usr/bin/morvane"
! readelf -S /usr/bin/morvane | grep -q '\.symtab' || fail "/usr/bin/morvane is not stripped"
/usr/bin/morvane --version

# socio- is on the installed word list; the user has none of their own.
mkdir "$work/scans" "$work/home"
printf 'a socio-\r\neconomic view of hy-\r\nphens\r\n' >"$work/scans/a.txt"
HOME=$work/home XDG_CONFIG_HOME='' MORVANE_WINDIR='' /usr/bin/morvane --convert "$work/scans" \
    >"$work/out" 2>"$work/err" || fail "the run failed: $(cat "$work/err")"
[ "$(cat "$work/scans/A.000")" = "$(printf 'a socio-economic\r\nview of hyphens\r')" ] ||
    fail "the installed program converted a.txt into: $(cat "$work/scans/A.000")"
echo "the installed program converted a file: $(cat "$work/out")"
