#!/usr/bin/env bash
# yearend review in tmux at 80x25: five employees imported, record 3
# corrected on its entry form (its wages retyped, then Esc to the question
# with every later field as stored), the list showing the new wages; the
# other four records keep every byte. Then a delete after its question,
# and Esc leaves with exit 0.
#
# Arguments: the built program, the folder of built assets.
set -u
export LC_ALL=C.UTF-8
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
printf '%s\n' 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Street,City,State,Zip,Wages,PensionPlan' \
  '123,45,6789,JANE,DOE,1 MAIN ST,SPRINGFIELD,IL,62701,45000.50,X' \
  '234,56,7890,JOHN,SMITH,2 ELM,SPRINGFIELD,IL,62702,31000,' \
  '345,67,8901,ANA,PENA,3 OAK,DECATUR,IL,62521,12.5,' \
  '456,78,9012,BO,LEE,4 PINE,PEORIA,IL,61602,50000,X' \
  '567,89,1234,CY,ZHU,5 ASH,URBANA,IL,61801,60000,' >"$WORK/people.csv"
(cd "$WORK" && "$program" import SET employees people.csv >/dev/null) || fail "the import failed"
cp "$WORK/SET.MPE" "$WORK/before.MPE"
printf '#!/bin/sh\nexec "%s" review SET\n' "$program" >"$WORK/review.sh"
chmod +x "$WORK/review.sh"

start_program "$WORK" "$WORK/review.sh" "$WORK/stderr.txt"
wait_for_text "Employees in SET.MPE - 5 records"
wait_for_text "    3  345-67-8901  PENA            ANA                   12.50"
keys Down Down Enter
wait_for_text "Employee entry"
screen | grep -qF "345-67-8901" || fail "the form does not show record 3's SSN"
screen | grep -qF "Esc:done" || fail "the legend does not say that Esc ends the typing"
for _ in $(seq 1 20); do keys Enter; done
keys -l 1250
keys Enter
keys Escape
wait_for_text "Correct?  (Y/N)"
screen | grep -qF "1250.00" || fail "the question does not show the wages typed"
keys y
wait_for_text "record 3 written back to SET.MPE"
wait_for_text "    3  345-67-8901  PENA            ANA                 1250.00"

# Only record 3 differs, and within it only the wages.
for n in 1 2 4 5; do
  cmp -s <(dd if="$WORK/SET.MPE" bs=238 skip=$((n - 1)) count=1 2>/dev/null) \
    <(dd if="$WORK/before.MPE" bs=238 skip=$((n - 1)) count=1 2>/dev/null) || fail "record $n changed"
done
changed=$(cmp -l "$WORK/before.MPE" "$WORK/SET.MPE" | awk '{ print $1 - 1 }')
for offset in $changed; do
  [ "$offset" -ge $((2 * 238 + 172)) ] && [ "$offset" -lt $((2 * 238 + 178)) ] ||
    fail "byte $offset changed, outside record 3's wages"
done
[ -n "$changed" ] || fail "SET.MPE did not change"
[ "$(stat -c %a "$WORK/SET.MPE")" = 600 ] || fail "SET.MPE is not owner-only after the rewrite"

keys End d
wait_for_text "Delete record 5 (ZHU, CY)?  (Y/N)"
keys y
wait_for_text "Employees in SET.MPE - 4 records"
[ "$(stat -c %s "$WORK/SET.MPE")" = 952 ] || fail "the delete did not leave four records"
keys Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "review ended with $EXIT_CODE"
finish
