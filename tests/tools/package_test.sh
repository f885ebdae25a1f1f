#!/usr/bin/env bash
# The Debian package made by cpack from the build: its contents, its
# declared runtime dependencies, its manual page (clean roff, every
# command of `yearend --help` and the keys, files and exit codes in it),
# and the program unpacked into a temporary root (dpkg -x) finding its own
# files for `yearend init`.
# Usage: package_test.sh <build folder>
set -u
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB failed"
  exit 1
fi
deb=$(ls "$work"/out/*.deb)

dpkg-deb --contents "$deb" | awk '{print $1, $6}' >"$work/contents"
for entry in "-rwxr-xr-x ./usr/bin/yearend" "-rw-r--r-- ./usr/share/yearend/Menu.Dta" \
  "-rw-r--r-- ./usr/share/yearend/Form.001" "-rw-r--r-- ./usr/share/yearend/Form.002" \
  "-rw-r--r-- ./usr/share/yearend/Form.003" "-rw-r--r-- ./usr/share/yearend/Form.004" \
  "-rw-r--r-- ./usr/share/yearend/Employer.Tmp" "-rw-r--r-- ./usr/share/yearend/W2.Tmp" \
  "-rw-r--r-- ./usr/share/yearend/1099.Tmp" "-rw-r--r-- ./usr/share/man/man1/yearend.1.gz" \
  "-rw-r--r-- ./usr/share/doc/yearend/README.md" "-rw-r--r-- ./usr/share/doc/yearend/copyright"; do
  grep -qxF -- "$entry" "$work/contents" || fail "the package lacks $entry"
done
[ "$(grep -c '^-' "$work/contents")" = 12 ] || fail "the package holds other files: $(cat "$work/contents")"

[ "$(dpkg-deb -f "$deb" Package)" = yearend ] || fail "the package is not named yearend"
[ "$(dpkg-deb -f "$deb" Version)" = 1.1.0 ] || fail "the package version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libncursesw6 libtinfo6 libstdc++6 libc6 ncurses-base libqpdf29 zlib1g; do
  echo "$depends" | grep -q "$package" || fail "the package does not depend on $package: $depends"
done

dpkg -x "$deb" "$work/root"
man_page="$work/root/usr/share/man/man1/yearend.1.gz"
gzip -dc "$man_page" | groff -man -Tutf8 -ww -z 2>"$work/groff.err" || fail "the manual page does not format"
[ -s "$work/groff.err" ] && fail "groff warns about the manual page: $(cat "$work/groff.err")"
gzip -dc "$man_page" | groff -man -Tutf8 -P-cbou 2>/dev/null >"$work/man.txt"
for section in NAME SYNOPSIS DESCRIPTION COMMANDS KEYS FILES "EXIT STATUS"; do
  grep -qx "$section" "$work/man.txt" || fail "the manual page has no $section section"
done
commands=$("$work/root/usr/bin/yearend" --help | awk '/^Subcommands:/ { listed = 1; next } listed && NF { print $1 }')
[ -n "$commands" ] || fail "yearend --help lists no commands"
for command in $commands; do
  sed -n '/^COMMANDS$/,/^KEYS$/p' "$work/man.txt" | grep -q "^       $command\( \|$\)" ||
    fail "the manual page does not describe yearend $command"
done
cmp -s "$work/root/usr/share/doc/yearend/README.md" "$(dirname "$0")/../../README.md" ||
  fail "the package's README is not the README"
[ "$("$work/root/usr/bin/yearend" --version)" = "yearend 1.1.0" ] || fail "the unpacked program's --version is wrong"
(cd / && "$work/root/usr/bin/yearend" init "$work/books") >"$work/init.out" 2>&1 ||
  fail "the unpacked yearend init failed: $(cat "$work/init.out")"
for name in Menu.Dta Form.001 Form.002 Form.003 Form.004 Employer.Tmp W2.Tmp 1099.Tmp; do
  cmp -s "$work/root/usr/share/yearend/$name" "$work/books/$name" || fail "init did not put $name into the folder"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "passed"
