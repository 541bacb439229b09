#!/bin/sh
# Runs the README's two-pass GNU parallel recipe, as written there, on a folder and checks that
# the outputs are the one-machine vocabulary run's, name for name and byte for byte.
# Usage: parallel_two_passes.sh README PROGRAM
set -eu
readme=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "two-pass parallel recipe: $*" >&2; exit 1; }

# The indented block that starts with "mkdir -p counts", its continued lines joined.
recipe=$(awk '/^    mkdir -p counts$/ { found = 1 }
    found && /^    / { sub(/^    /, ""); print; next }
    found { exit }' "$readme")
[ -n "$recipe" ] || fail "no recipe in $readme"
mkdir "$work/scans" "$work/bin" "$work/win" "$work/one"
ln -s "$program" "$work/bin/morvane"
printf 'we co-operate with the hyphen\r\nand a stack-\r\ntrace\r\n' >"$work/scans/a.txt"
printf 'a stacktrace or two\r\nthey co-\r\noperate on a hy-\r\nphen\r\n' >"$work/scans/b.txt"
printf 'and co-operate, a stack-\r\ntrace\r\n' >"$work/scans/c.txt"
cp -a "$work/scans" "$work/folder"

cd "$work"
HOME=$work MORVANE_WINDIR=$work/win PATH=$work/bin:$PATH sh -c "$recipe" ||
    fail "the recipe failed: $recipe"
MORVANE_WINDIR=$work/win "$program" --convert --quiet --decide=vocabulary folder ||
    fail "the one-machine run failed"
diff -r folder scans || fail "the outputs differ from the one-machine run"
[ "$(ls scans | wc -l)" -eq 6 ] || fail "not three outputs beside three inputs: $(ls scans)"
grep -q "co-operate" scans/B.000 || fail "the folder decided nothing: $(cat scans/B.000)"
exit 0
