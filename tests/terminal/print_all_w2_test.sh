#!/usr/bin/env bash
# The built program in a real terminal at 80x25 prints all W-2 forms of a
# file set of 43 employees through the menus. LPT1 then holds 42 forms, a
# summary page, form 43 and a summary page with the totals of all 43,
# every line ending CR LF, and the program ends with exit code 0.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
work=$WORK

# ---- the file set ACME, written byte by byte ----

# A counted text of capacity $1: its length byte, its characters, zeros after.
text() {
  local capacity=$1 value=$2
  printf "\\$(printf '%03o' "${#value}")"
  printf '%s' "$value"
  head -c $((capacity - ${#value})) /dev/zero
}
# Amounts as 6-byte reals: exponent byte, then the fraction little-endian
# with the sign in the top bit of the last byte.
zero() { head -c 6 /dev/zero; }
one() { printf '\x81\x00\x00\x00\x00\x00'; }            # 1.00
ten() { printf '\x84\x00\x00\x00\x00\x20'; }            # 10.00
twelve_34() { printf '\x84\x0a\xd7\xa3\x70\x45'; }      # 12.34
hundred() { printf '\x87\x00\x00\x00\x00\x48'; }        # 100.00
two_fifty_75() { printf '\x88\x00\x00\x00\xc0\x7a'; }   # 250.75

employer() {
  text 30 "ACME TOOL AND DIE"; text 30 "1200 INDUSTRIAL PKWY"; text 30 "SUITE 4"
  text 20 "DAYTON"; text 2 "OH"; text 5 "45402"; text 4 "1234"
  text 12 "31-1234567"; text 12 "OH-998877"
}
# Employee $1: every one alike but for the name and serial number.
employee() {
  local n; n=$(printf '%02d' "$1")
  text 3 "123"; text 2 "45"; text 4 "00$n"
  text 12 "EMPLOYEE$n"; text 1 "Q"; text 15 "PUBLIC"
  text 15 "KETTERING"; text 30 "55 ELM ST"; text 2 "OH"; text 5 "45429"; text 4 "0001"
  zero; ten; text 2 "OH"; zero; one; text 10 "DAYTON"     # state and local block
  text 1 ""; text 1 ""; text 1 "X"; text 1 ""; text 1 ""; text 1 ""   # pension plan only
  zero; zero; twelve_34; two_fifty_75                       # tips, EIC, federal tax, wages
  zero; zero; zero; zero; zero; zero                        # social security, Medicare, nonqualified
  hundred; zero; zero; zero                                 # 401(k), group-term life, dependent care, benefits
}

employer > "$work/ACME.MPR"
for n in $(seq 1 43); do employee "$n"; done > "$work/ACME.MPE"
[ "$(stat -c %s "$work/ACME.MPR")" -eq 154 ] || fail "the employer record is not 154 bytes"
[ "$(stat -c %s "$work/ACME.MPE")" -eq $((43 * 238)) ] || fail "the employee records are not 238 bytes each"

# ---- the run ----

# Moves the bar down `$1` items to the item `$2` and chooses it.
choose() {
  local downs=$1 item=$2
  for ((i = 0; i < downs; i++)); do keys Down; done
  wait_for_bar "$item" && keys Enter
}

start_program "$work" "$program"
wait_for_text "File set name:" || finish
keys -l "ACME"
keys Enter
wait_for_text "Main Menu" || finish
choose 3 "Print W-2 forms"
wait_for_text "PRINT W-2 FORMS" || finish
choose 1 "All forms, with summary pages"
# The run ends back in the W-2 menu, its bar on the first item again.
wait_for_bar "First employee's form only" 30 || finish
choose 2 "Back to the main menu"
wait_for_text "Main Menu" || finish
choose 5 "Quit"
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE, expected 0"

# ---- what reached LPT1 ----

lpt1="$work/LPT1"
[ -s "$lpt1" ] || { fail "nothing printed"; finish; }
form=34
summary=33
lines=$(wc -l < "$lpt1")
[ "$lines" -eq $((43 * form + 2 * summary)) ] || fail "LPT1 has $lines lines, expected $((43 * form + 2 * summary))"
[ "$(grep -c $'\r$' "$lpt1")" -eq "$lines" ] || fail "a line of LPT1 does not end with CR LF"
[ "$(tail -c 2 "$lpt1" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "LPT1 does not end with CR LF"
! grep -q $'\f' "$lpt1" || fail "a form feed reached LPT1"

printed() { sed -n "${2}p" "$lpt1" | tr -d '\r' | cut -c "$1-$(($1 + $3 - 1))"; }
expect_printed() {
  local got
  got=$(printed "$1" "$2" "${#3}")
  [ "$got" = "$3" ] || echo "LPT1 line $2, column $1: \"$got\", expected \"$3\"" >> "$work/.mismatches"
}

# Every form in file order, numbered, with its employee's name; form 43
# comes after the first summary page.
for n in $(seq 1 43); do
  first=$(((n - 1) * form + (n > 42 ? summary : 0)))
  expect_printed 1 $((first + 3)) "$(printf '%10d' "$n")"
  expect_printed 3 $((first + 15)) "EMPLOYEE$(printf '%02d' "$n")"
done

summary1=$((42 * form))
summary2=$((43 * form + summary))
# table: line column text (line 0 is the line before the page or form;
# _ stands for a blank)
while read -r base line column text; do
  expect_printed "$column" $((base + line)) "${text//_/ }"
done <<TABLE
0 5 3 ACME_TOOL_AND_DIE
0 5 44 X
0 9 3 OH__45402__1234
0 9 37 _____12.34
0 9 54 ____250.75
0 13 3 123_45_0001
0 17 37 401_K_PLAN
0 18 37 ____100.00
0 24 13 _____10.00___OH
0 24 46 ______1.00_DAYTON
$summary1 5 1 ___ACME_TOOL_AND_DIE
$summary1 5 56 X
$summary1 7 37 ______0.00
$summary1 9 1 ___OH___45402_1234
$summary1 9 37 ____518.28________10531.50
$summary1 17 37 401_K_Plan
$summary1 18 37 ___4200.00
$summary1 24 1 _______0.00____420.00
$summary1 24 37 ____0.00_____42.00
$summary2 9 37 ____530.62________10782.25
$summary2 18 37 ___4300.00
$summary2 24 1 _______0.00____430.00
$summary2 24 37 ____0.00_____43.00
TABLE
[ ! -s "$work/.mismatches" ] || fail "LPT1 differs: $(head -5 "$work/.mismatches")"

# Line 19 of the first summary page: no "Group" label, only its 36 blanks.
[ "$(sed -n "$((summary1 + 19))p" "$lpt1" | tr -d '\r')" = "$(printf '%36s' '')" ] ||
  fail "LPT1 line $((summary1 + 19)) is not 36 blanks"
finish
