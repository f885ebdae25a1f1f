#!/usr/bin/env bash
# yearend review in tmux at 80x25 when the disk takes nothing more (a
# file-size limit of 0): a correction that cannot be written is said on
# the screen, the session goes on, the file stays as it was, and the
# correction typed comes back on the form; a form that cannot be printed
# is said the same way; Esc still leaves with exit 0.
#
# Arguments: the built program, the folder of built assets.
set -u
export LC_ALL=C.UTF-8
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
printf '%s\n' 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Street,City,State,Zip,Wages' \
  '123,45,6789,JANE,DOE,1 MAIN ST,SPRINGFIELD,IL,62701,45000.50' \
  '234,56,7890,JOHN,SMITH,2 ELM,SPRINGFIELD,IL,62702,31000' >"$WORK/people.csv"
(cd "$WORK" && "$program" import SET employees people.csv >/dev/null) || fail "the import failed"
cp "$WORK/SET.MPE" "$WORK/before.MPE"
# The employer file, so that a print has its form to print.
python3 - "$WORK/SET.MPR" <<'PY'
import sys
record = bytearray(154)
def put(offset, capacity, text):
    record[offset] = len(text)
    record[offset + 1:offset + 1 + len(text)] = text.encode()
put(0, 30, "ACME TOOLS INC")
open(sys.argv[1], "wb").write(record)
PY
printf '#!/bin/sh\nulimit -f 0\nexec "%s" review SET\n' "$program" >"$WORK/review.sh"
chmod +x "$WORK/review.sh"

retype_wages() {
  for _ in $(seq 1 20); do keys Enter; done
  keys -l 1250
  keys Enter
  for _ in $(seq 1 16); do keys Enter; done
  wait_for_text "Correct?  (Y/N)"
}

start_program "$WORK" "$WORK/review.sh" "$WORK/stderr.txt"
wait_for_text "Employees in SET.MPE - 2 records"
keys Enter
wait_for_text "Employee entry"
retype_wages
keys y
wait_for_text "record 1 NOT written: SET.MPE: File too large"
cmp -s "$WORK/SET.MPE" "$WORK/before.MPE" || fail "a correction that could not be written changed SET.MPE"
ls "$WORK" | grep -q 'yearend-.*\.tmp$' && fail "a temporary file was left: $(ls "$WORK")"

keys p
wait_for_text "the form of record 1 NOT printed"

# The correction typed is on the form again.
keys Enter
wait_for_text "Employee entry"
wait_for_text "1250.00"
for _ in $(seq 1 37); do keys Enter; done
wait_for_text "Correct?  (Y/N)"
keys y
wait_for_text "record 1 NOT written"
screen | grep -qF "    1  123-45-6789  DOE             JANE               45000.50" ||
  fail "the list does not show the record as stored: $(screen)"

keys Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "review ended with $EXIT_CODE"
cmp -s "$WORK/SET.MPE" "$WORK/before.MPE" || fail "SET.MPE changed"
finish
