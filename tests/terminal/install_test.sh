#!/usr/bin/env bash
# The installed program without the source or build tree: `cmake --install`
# into a temporary prefix puts the program in bin/ and its eight files in
# share/yearend/; the installed `yearend init` puts them into a new working
# folder, and the installed program starts there in tmux at 80x25.
set -u
program=$(realpath "$1")
build=$(dirname "$program")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

WORK=$(mktemp -d)
prefix=$WORK/prefix
books=$WORK/home/books/2026
files="Menu.Dta Form.001 Form.002 Form.003 Form.004 Employer.Tmp W2.Tmp 1099.Tmp"

cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "cmake --install failed"; finish; }
[ -x "$prefix/bin/yearend" ] || fail "no $prefix/bin/yearend"
for name in $files; do
  [ "$(stat -c %a "$prefix/share/yearend/$name" 2>/dev/null)" = 644 ] || fail "share/yearend/$name is missing or not 0644"
done
[ "$(ls "$prefix/share/yearend" | wc -l)" = 8 ] || fail "share/yearend holds more than the eight files: $(ls "$prefix/share/yearend")"
[ "$("$prefix/bin/yearend" --version)" = "yearend 1.1.0" ] || fail "--version says: $("$prefix/bin/yearend" --version)"

# From an unrelated folder, into one that does not exist yet.
(cd / && "$prefix/bin/yearend" init "$books") >"$WORK/init.out" 2>&1 || fail "yearend init failed: $(cat "$WORK/init.out")"
for name in $files; do
  cmp -s "$prefix/share/yearend/$name" "$books/$name" || fail "$name was not copied"
  grep -q "$name: copied" "$WORK/init.out" || fail "init did not report copying $name: $(cat "$WORK/init.out")"
done
(cd "$books" && "$prefix/bin/yearend" init) >"$WORK/again.out" 2>&1 || fail "a second init failed"
[ "$(grep -c "already there and the same" "$WORK/again.out")" = 8 ] || fail "a second init did not leave the copies alone: $(cat "$WORK/again.out")"

echo "# edited" >>"$books/Menu.Dta"
(cd "$books" && "$prefix/bin/yearend" init) >"$WORK/changed.out" 2>&1
[ $? = 2 ] || fail "init over an edited copy did not end with exit 2"
grep -q "Menu.Dta: differs" "$WORK/changed.out" || fail "init did not name the edited copy: $(cat "$WORK/changed.out")"
tail -c 9 "$books/Menu.Dta" | grep -q "# edited" || fail "init overwrote the edited copy without --force"
(cd "$books" && "$prefix/bin/yearend" init --force) >/dev/null 2>&1 || fail "init --force failed"
cmp -s "$prefix/share/yearend/Menu.Dta" "$books/Menu.Dta" || fail "init --force did not replace the edited copy"
[ -e "$books/Menu.Dta.bak" ] || fail "init --force kept no backup of the edited copy"
# Given a folder, the hint names it, and works as typed from elsewhere.
echo "# edited" >>"$books/W2.Tmp"
(cd / && "$prefix/bin/yearend" init "$books") >/dev/null 2>"$WORK/hint.err"
hint=$(sed -n 's/.*`\(yearend init --force [^`]*\)`.*/\1/p' "$WORK/hint.err")
[ "$hint" = "yearend init --force $books" ] || fail "the hint is not the command for $books: $(cat "$WORK/hint.err")"
(cd / && PATH="$prefix/bin:$PATH" sh -c "$hint") >/dev/null 2>&1 || fail "the hint failed as typed: $hint"
cmp -s "$prefix/share/yearend/W2.Tmp" "$books/W2.Tmp" || fail "the hint did not replace the edited copy"

start_program "$books" "$prefix/bin/yearend"
wait_for_text "File set name:" || finish
keys -l "ACME"
keys Enter
wait_for_text "Main Menu" || finish
wait_for_bar "Enter or replace the employer"
keys Up Enter
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 0 ] || fail "the installed program ended with $EXIT_CODE, expected 0"
finish
