#!/bin/sh
# The lists of packages that are copies of scripts/packages.txt agree with it: the README's (what
# scripts/install-deps installs, in the list's order) and debian/control's Build-Depends (the
# build packages, then the test ones outside the nocheck profile). The version is the same in
# CMakeLists.txt, debian/changelog, the metainfo and the man page.
# Usage: package_lists.sh SOURCE_DIR
set -eu
source=$1
cd "$source"
status=0
differ() {
    printf '%s differs from scripts/packages.txt:\n  has:       %s\n  should be: %s\n' "$1" "$2" \
        "$3" >&2
    status=1
}
words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }

expected=$(scripts/list-packages essential build test tool depends recommends | words)
# The indented block after the README's paragraph that names the list.
readme=$(awk '/scripts\/packages\.txt/ { found = 1; next }
    found && /^    / { print; listed = 1; next }
    listed { exit }' README.md | words)
[ "$readme" = "$expected" ] || differ "The README's list" "$readme" "$expected"

expected=$({ echo "debhelper-compat (= 13)"; scripts/list-packages build
    scripts/list-packages test | sed 's/$/ <!nocheck>/'; } | sed 's/$/,/' | words)
control=$(awk '/^Build-Depends:/ { found = 1; sub(/^Build-Depends:/, ""); print; next }
    found && /^[ \t]/ { print; next }
    found { exit }' debian/control | words)
[ "$control" = "$expected" ] || differ "debian/control's Build-Depends" "$control" "$expected"

cmake=$(sed -n 's/^project(morvane VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
for place in "debian/changelog:$(sed -n '1s/^morvane (\([^)]*\)).*/\1/p' debian/changelog)" \
    "the metainfo:$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
        src/res/io.github.morvane.Morvane.metainfo.xml | head -n 1)" \
    "the man page:$(sed -n 's/^\.TH .*"morvane \([^"]*\)".*/\1/p' src/res/morvane.1)"; do
    [ "${place#*:}" = "$cmake" ] ||
        { echo "${place%%:*} has version ${place#*:}, CMakeLists.txt $cmake" >&2; status=1; }
done
exit $status
