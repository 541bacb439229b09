#!/bin/sh
# Usage: run_as_user.sh TEST-PROGRAM GTEST-FILTER
# Run as root, the checks of files that cannot be read or written skip themselves, since root
# reads and writes anything; this runs them again as an ordinary user. The test program is
# copied first, and run from its copy's folder, as the build folder may lie where that user
# cannot go. Exits 77 (skipped) when not run as root.
[ "$(id -u)" = 0 ] || exit 77
program=$1
filter=$2
dir=$(mktemp -d) && chmod 755 "$dir" && cp "$program" "$dir/" && cd "$dir" || exit 1
setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/$(basename "$program")" \
    --gtest_filter="$filter"
status=$?
rm -rf "$dir"
exit $status
