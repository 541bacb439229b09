#!/bin/sh
# Usage: run_as_user.sh TEST-PROGRAM GTEST-FILTER
# Run as root, the checks of files that cannot be read or written skip themselves, since root
# reads and writes anything; this runs them again as an ordinary user. The test program is
# copied first, and run from its copy's folder, as the build folder may lie where that user
# cannot go. Exits 77 (skipped) when not run as root, or when that user cannot reach the
# temporary folder (a TMPDIR inside root's home, say) where the tests make their files.
[ "$(id -u)" = 0 ] || exit 77
program=$1
filter=$2
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
dir=$(mktemp -d) && chmod 755 "$dir" && cp "$program" "$dir/" && cd "$dir" || exit 1
if ! as_user sh -c 'cd "$1" && scratch=$(mktemp -d) && rmdir "$scratch"' sh "$dir" 2>/dev/null
then
    echo "skipped: user 65534 cannot reach or write the temporary folder ${TMPDIR:-/tmp}"
    rm -rf "$dir"
    exit 77
fi
as_user "$dir/$(basename "$program")" --gtest_filter="$filter"
status=$?
rm -rf "$dir"
exit $status
