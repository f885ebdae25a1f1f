#!/usr/bin/env bash
# The asset tool on good and bad sources: each bad source must be refused
# with "file:line: reason" and no output file; good sources give the
# exact bytes the program reads.
# Usage: assetc_test.sh <assetc> <project source folder>
set -u
assetc=$1
project=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/screens" "$work/templates"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A valid screen source whose picture has text only on row 1, columns 1-5,
# given extra lines to splice in with sed-like edits by the cases.
blank_screen() {
  echo "legend . 07"
  echo "legend X 1F"
  echo "picture"
  echo "TITLE"
  for _ in $(seq 2 25); do echo ""; done
  echo "colours"
  echo "XXXXX"
  for _ in $(seq 2 25); do echo ""; done
}

# expect_refused <command> <source file> <line> <reason text> [extra args]
expect_refused() {
  local command=$1 source=$2 line=$3 reason=$4
  shift 4
  local out="$work/out.bin"
  rm -f "$out"
  local message
  message=$("$assetc" "$command" "$source" "$out" "$@" 2>&1)
  local status=$?
  [ $status -eq 1 ] || fail "$source: exit $status, expected 1 ($message)"
  [ ! -e "$out" ] || fail "$source: an output file was written"
  local where="$source:$line: "
  [ "$line" = 0 ] && where="$source: "
  case "$message" in
    "$where"*"$reason"*) ;;
    *) fail "$source: expected '$where...$reason...', got '$message'" ;;
  esac
}

good_menu_head() {
  printf '001*H*Main\n001a\n001b\n001c\n001d\n001e\n001f\n002x\n002y\n002z\n003x\n003y\n003z\n'
}

# --- menu sources -----------------------------------------------------------
menu_case() {  # menu_case <name> <line> <reason> ; source on stdin
  cat > "$work/$1.txt"
  expect_refused menu "$work/$1.txt" "$2" "$3"
}
{ good_menu_head; printf '004%s\n' "$(printf 'x%.0s' $(seq 1 83))"; } | menu_case long_line 14 "line of 86 characters"
{ good_menu_head; printf '004%s\n' "$(printf 'x%.0s' $(seq 1 39))"; } | menu_case long_item 14 "item text of 39 characters"
{ printf '001*H*%s\n' "$(printf 'x%.0s' $(seq 1 39))"; good_menu_head; } | menu_case long_heading 1 "heading text of 39 characters"
printf '001a\n001b\n001c\n001d\n001e\n002x\n002y\n002z\n003x\n003y\n003z\n' | menu_case five_items 1 "menu 001 has 5 items; the program needs 6"
printf '001a\n001b\n001c\n001d\n001e\n001f\n002x\n002y\n002z\n' | menu_case no_menu_003 0 "menu 003 is missing"
{ good_menu_head; printf '\n002w\n'; } | menu_case split_block 15 "menu 002 continues after its block ended"
{ printf '# a comment line is not written\n'; good_menu_head; printf '004*H*only a heading\n'; } | menu_case no_items 15 "menu 004 has no items"
{ good_menu_head; for _ in $(seq 1 20); do printf '004*H*h\n'; done; printf '004i\n'; } | menu_case many_headings 14 "20 headings"
{ good_menu_head; printf '004price in \xe2\x82\xac\n'; } | menu_case euro 14 "not in code page 437"
{ good_menu_head; printf '004go \xe2\x86\x92 on\n'; } | menu_case arrow 14 "would end the line or the file"
{ good_menu_head; printf '004bad \xff byte\n'; } | menu_case not_utf8 14 "not UTF-8"

# --- screen sources ---------------------------------------------------------
screen_case() {  # screen_case <name> <line> <reason> ; source on stdin
  cat > "$work/screens/$1.scr"
  expect_refused screen "$work/screens/$1.scr" "$2" "$3"
}
blank_screen | sed '4d' | screen_case short_picture 3 "the picture has 24 lines"
blank_screen | sed "5s/.*/$(printf 'y%.0s' $(seq 1 81))/" | screen_case wide_picture 5 "line of 81 characters"
blank_screen | sed '30s/.*/XXQ/' | screen_case unknown_colour 30 "colour character at column 3 is not in the legend"
blank_screen | sed '1d' | screen_case no_dot 2 "must define '.'"
blank_screen | sed '2s/1F/1G/' | screen_case bad_hex 2 "two hexadecimal digits"
{ blank_screen; echo "X"; } | screen_case long_colours 29 "the colours have 26 lines"
blank_screen | sed '6s/.*/\xe2\x82\xac/' | screen_case euro_picture 6 "not in code page 437"
blank_screen | sed '3d' | screen_case no_picture 3 "expected a legend line"

# --- template sources -------------------------------------------------------
blank_screen > "$work/screens/Plain.scr"
template_case() {  # template_case <name> <line> <reason> ; source on stdin
  cat > "$work/templates/$1.tpl"
  expect_refused template "$work/templates/$1.tpl" "$2" "$3" "$work/screens"
}
printf 'form Plain\n1 1 0 5 3 L S A\n' | template_case column_zero 2 "off the screen"
printf 'form Plain\n1 1 10 26 3 L S A\n' | template_case row_26 2 "off the screen"
printf 'form Plain\n1 1 75 5 7 L S A\n' | template_case past_column_80 2 "off the screen"
printf 'form Plain\n1 1 10 5 0 L S A\n' | template_case zero_width 2 "width 0 is less than 1"
printf 'form Plain\n1 1 4 1 3 L S A\n' | template_case over_text 2 "covers text of Plain at column 4, row 1"
printf 'form Plain\n1 1 10 5 3 L S A\n1 3 10 6 3 L S A\n' | template_case gap 3 "this field is number 3"
printf 'form Plain\n1 1 10 5 3 L S A\n1 1 10 6 3 L S A\n' | template_case twice 3 "field 1 twice (also line 2)"
printf 'form Plain\n1 1 10 5 3 L Q A\n' | template_case bad_kind 2 "kind 'Q'"
printf 'form Plain\n1 1 10 5 3 R R x\n' | template_case bad_decimals 2 "number of decimals"
printf 'form Plain\n1 1 10 5 3 L S A\n1 2 12 5 3 L S A\n' | template_case overlap 3 "overlaps the field of line 2"
printf '1 1 10 5 3 L S A\n' | template_case no_form 1 "'form' line must come before"
printf 'form Missing\n1 1 10 5 3 L S A\n' | template_case unknown_form 1 "Missing.scr: cannot be read"
printf 'form Plain\n1 1 10 5 3 L S\n' | template_case seven_words 2 "8 words"

# --- good sources -----------------------------------------------------------
out="$work/Menu.Dta"
"$assetc" menu "$project/assets/menus.txt" "$out" || fail "the project's menus.txt is refused"
grep -v '^#' "$project/assets/menus.txt" | sed 's/$/\r/' | cmp -s - "$out" || fail "Menu.Dta is not the source's lines with CR LF"
tr -d -c '\032' < "$out" | cmp -s - /dev/null || fail "Menu.Dta holds an end-of-file mark"

blank_screen > "$work/screens/Good.scr"
"$assetc" screen "$work/screens/Good.scr" "$work/Good" || fail "a good screen is refused"
[ "$(stat -c %s "$work/Good")" = 4000 ] || fail "a screen file is not 4000 bytes"
[ "$(od -An -tx1 -N12 "$work/Good" | tr -d ' ')" = "541f491f541f4c1f451f2007" ] || fail "screen cells are wrong"
[ "$(od -An -tx1 -j3998 -N2 "$work/Good" | tr -d ' ')" = "2007" ] || fail "the last cell is wrong"

printf 'form Good   # the screen\n# page number column row width align kind format\n1 2 20 7 3 R R 2\n2 1 1 25 80 L S U\n1 1 10 5 12 L S N\n' \
  > "$work/templates/Good.tpl"
"$assetc" template "$work/templates/Good.tpl" "$work/Good.Tmp" || fail "a good template is refused"
expected="01000200140007000300525232""020001000100190050004c5355""010001000a0005000c004c534e"
[ "$(od -An -tx1 "$work/Good.Tmp" | tr -d ' \n')" = "$expected" ] || fail "template records are wrong"

# The default screens folder is ../screens beside the template's folder.
"$assetc" template "$work/templates/Good.tpl" "$work/Default.Tmp" && cmp -s "$work/Good.Tmp" "$work/Default.Tmp" ||
  fail "the default screens folder is not used"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all assetc cases passed"
