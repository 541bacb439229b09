#!/bin/sh
# Runs the README's GNU parallel recipe, as written there, on a few pages and checks each
# output against the filter's own output for that page.
# Usage: parallel_recipe.sh README PROGRAM
set -eu
readme=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "parallel recipe: $*" >&2; exit 1; }

recipe=$(grep -m1 "^    parallel '" "$readme" | sed 's/^ *//') && [ -n "$recipe" ] ||
    fail "no recipe in $readme"
mkdir "$work/scans" "$work/out" "$work/bin" "$work/win"
ln -s "$program" "$work/bin/morvane"
i=1
while [ $i -le 12 ]; do
    printf 'Page %d has a hyphen-\r\nated word and a socio-\r\neconomic one.\r\n' $i \
        >"$work/scans/page$i.txt"
    i=$((i + 1))
done
printf 'socio-\r\n' >"$work/win/morvane.lst"

cd "$work"
HOME=$work MORVANE_WINDIR=$work/win PATH=$work/bin:$PATH sh -c "$recipe" ||
    fail "the recipe failed: $recipe"
for page in scans/*.txt; do
    name=$(basename "$page" .txt)
    expected=$(printf 'Page %s has a hyphenated\r\nword and a socio-economic\r\none.\r' \
        "${name#page}")
    [ "$(cat "out/$name.txt")" = "$expected" ] || fail "out/$name.txt: $(cat "out/$name.txt")"
done
