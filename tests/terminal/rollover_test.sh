#!/usr/bin/env bash
# Next year's file set at work at once: an employer and three employees
# imported, one of them with every amount zero; rollover --drop-zero makes NEXT; the
# interactive program in tmux at 80x25 opens NEXT and prints all its W-2
# forms, which show the two people kept and no amount (a zero prints
# blank); and review lists them with wages 0.00.
#
# Arguments: the built program, the folder of built assets.
set -u
export LC_ALL=C.UTF-8
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
# The employer record, byte by byte: each counted text its length byte,
# its characters and zeros after.
text() {
  local capacity=$1 value=$2
  printf "\\$(printf '%03o' "${#value}")"
  printf '%s' "$value"
  head -c $((capacity - ${#value})) /dev/zero
}
{
  text 30 "ACME TOOL AND DIE"; text 30 "1200 INDUSTRIAL PKWY"; text 30 ""
  text 20 "DAYTON"; text 2 "OH"; text 5 "45402"; text 4 ""; text 12 "31-1234567"; text 12 "OH-998877"
} >"$WORK/SET.MPR"
printf '%s\n' 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Street,City,State,Zip,Wages,FederalIncomeTaxWithheld,PensionPlan,Deceased' \
  '123,45,6789,JANE,DOE,1 MAIN ST,SPRINGFIELD,IL,62701,45000.50,4500,X,X' \
  '234,56,7890,JOHN,SMITH,2 ELM,SPRINGFIELD,IL,62702,0,0,,' \
  '345,67,8901,ANA,PENA,3 OAK,DECATUR,IL,62521,12.5,1,,' >"$WORK/people.csv"
(cd "$WORK" && "$program" import SET employees people.csv >/dev/null && "$program" profile SET >/dev/null) ||
  fail "the file set could not be made"
(cd "$WORK" && "$program" rollover SET NEXT --drop-zero >"$WORK/rollover.txt" 2>&1) || fail "rollover failed: $(cat "$WORK/rollover.txt")"
grep -qF "wrote NEXT.MPE: 2 employees, every amount zero (1 left out: every amount was zero)" "$WORK/rollover.txt" ||
  fail "rollover said: $(cat "$WORK/rollover.txt")"
[ "$(stat -c %s "$WORK/NEXT.MPE")" = 476 ] || fail "NEXT.MPE does not hold two records"
cmp -s "$WORK/SET.MPR" "$WORK/NEXT.MPR" || fail "NEXT.MPR is not the employer record as it was"

choose() {
  local downs=$1 item=$2
  for ((i = 0; i < downs; i++)); do keys Down; done
  wait_for_bar "$item" && keys Enter
}

start_program "$WORK" "$program" "$WORK/stderr.txt"
wait_for_text "File set name:" || finish
keys -l "NEXT"
keys Enter
wait_for_text "Main Menu" || finish
choose 3 "Print W-2 forms"
wait_for_text "PRINT W-2 FORMS" || finish
choose 1 "All forms, with summary pages"
wait_for_bar "First employee's form only" 30 || finish
choose 2 "Back to the main menu"
wait_for_text "Main Menu" || finish
choose 5 "Quit"
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE, expected 0"

lpt1="$WORK/LPT1"
printed() { sed -n "${2}p" "$lpt1" | tr -d '\r' | cut -c "$1-$(($1 + $3 - 1))"; }
while read -r line column text; do
  got=$(printed "$column" "$line" "${#text}")
  [ "$got" = "${text//_/ }" ] || fail "LPT1 line $line, column $column: \"$got\", expected \"${text//_/ }\""
done <<TABLE
15 3 JANE
13 3 123_45_6789
9 37 __________
9 54 __________
49 3 ANA
47 3 345_67_8901
43 37 __________
43 54 __________
TABLE
grep -qF "JOHN" "$lpt1" && fail "the employee with every amount zero was printed"
grep -qE "45000\.50|4500\.00|12\.50" "$lpt1" && fail "last year's amounts were printed"

# review opens the new set too, its wages 0.00.
tm kill-server >/dev/null 2>&1
printf '#!/bin/sh\nexec "%s" review NEXT\n' "$program" >"$WORK/review.sh"
chmod +x "$WORK/review.sh"
start_program "$WORK" "$WORK/review.sh" "$WORK/stderr.txt"
wait_for_text "Employees in NEXT.MPE - 2 records" || finish
wait_for_text "    1  123-45-6789  DOE             JANE                   0.00"
wait_for_text "    2  345-67-8901  PENA            ANA                    0.00"
keys Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "review ended with $EXIT_CODE"
finish
