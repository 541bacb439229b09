#!/bin/sh
# Runs scripts/install-deps against a fake id, sudo, apt-get and dpkg-query on the PATH: as root,
# as a user whom sudo lets in, as one whom it refuses, and with nothing missing. Only missing
# packages are installed; without root or sudo the apt-get line is printed and nothing is run.
# Usage: install_deps.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install-deps: $*" >&2; exit 1; }

fake=$work/bin
mkdir "$fake"
# Each fake notes its command line, as `sudo` and `apt-get` would run it, in $work/log.
cat >"$fake/id" <<'FAKE'
#!/bin/sh
[ "$1" = -u ] && echo "$FAKE_UID"
FAKE
cat >"$fake/sudo" <<'FAKE'
#!/bin/sh
[ "$1 $2" = "-n true" ] && exit "$FAKE_SUDO_STATUS"
echo "sudo $*" >>"$FAKE_LOG"
[ "$FAKE_SUDO_STATUS" = 0 ] || { echo "sudo: a password is required" >&2; exit 1; }
exec "$@"
FAKE
cat >"$fake/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $*" >>"$FAKE_LOG"
FAKE
# Installed: the packages named in $FAKE_INSTALLED; one not installed but known is listed with
# its state, as dpkg-query does; the others are unknown to it.
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
shift 2
status=0
for package in "$@"; do
    case " $FAKE_INSTALLED " in
        *" $package "*) echo "$package installed" ;;
        *" cmake "*) echo "$package not-installed" ;;
        *) echo "dpkg-query: no packages found matching $package" >&2; status=1 ;;
    esac
done
exit $status
FAKE
chmod +x "$fake"/*

all=$("$source/scripts/list-packages" essential build test tool depends recommends | tr '\n' ' ')
all=${all% }
with_package=$("$source/scripts/list-packages" essential build test tool depends recommends \
    package | tr '\n' ' ')
with_package=${with_package% }
# Everything but the compiler and the spelling packages is installed.
some_installed=$(echo " $all " | sed 's/ g++ / /; s/ libhunspell-dev / /; s/ hunspell-en-us / /')
missing="g++ libhunspell-dev hunspell-en-us"
install="install -y --no-install-recommends"

# run NAME UID SUDO-STATUS INSTALLED EXPECTED-STATUS EXPECTED-LOG [ARGUMENT]
run() {
    name=$1
    : >"$work/log"
    status=0
    FAKE_UID=$2 FAKE_SUDO_STATUS=$3 FAKE_INSTALLED=$4 FAKE_LOG=$work/log PATH=$fake:$PATH \
        "$source/scripts/install-deps" ${7:-} >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = "$5" ] || fail "$name: exit status $status, not $5: $(cat "$work/err")"
    [ "$(cat "$work/log")" = "$6" ] ||
        fail "$name: ran
$(cat "$work/log")
instead of
$6"
}

run root 0 1 "$some_installed" 0 "apt-get update
apt-get $install $missing"
grep -q "sudo" "$work/log" && fail "root: sudo was used"

run sudo_allowed 1000 0 "$some_installed" 0 "sudo apt-get update
apt-get update
sudo apt-get $install $missing
apt-get $install $missing"

run sudo_refused 1000 1 "$some_installed" 1 ""
grep -qxF "  apt-get update && apt-get $install $missing" "$work/err" ||
    fail "sudo_refused: no apt-get line of the missing packages: $(cat "$work/err")"
grep -q "password" "$work/err" && fail "sudo_refused: sudo's own error was shown"

run nothing_missing 1000 1 "$all" 0 ""

# Packages that dpkg-query does not know at all are missing too.
run unknown_to_dpkg 0 1 "" 0 "apt-get update
apt-get $install $all"

run package_tools 0 1 "$all" 0 "apt-get update
apt-get $install ${with_package#"$all "}" --package
