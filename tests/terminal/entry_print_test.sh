#!/usr/bin/env bash
# The real program in tmux at 80x25: enters an employer, one employee and
# one contractor through the menus, prints the first W-2 and the first
# 1099, quits, and checks the figures on LPT1 at their places.
#
# Arguments: the built program, the folder of built assets. With
# CAPTURE_DIR set, the three filled-in forms are saved there as text.
set -u
export LC_ALL=C.UTF-8  # the screen's box characters count as one cell each
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

# The text of `length` cells from (column, row), both 1-based.
cells() {
  local line
  line=$(screen | sed -n "${2}p")
  printf '%s' "${line:$(($1 - 1)):$3}"
}
# Waits until the cells from (column, row) show `text`.
wait_for_cells() {
  local deadline=$((SECONDS + 10))
  while [ $SECONDS -le $deadline ]; do
    [ "$(cells "$1" "$2" "${#3}")" = "$3" ] && return 0
    sleep 0.1
  done
  fail "at column $1, row $2: '$(cells "$1" "$2" "${#3}")', expected '$3'"
  return 1
}
type_text() { keys -l -- "$1"; }
press() { keys "$@"; }
# Esc alone must stand apart from the next key, or the two read as Alt+key.
escape() {
  sleep 0.1
  keys Escape
  sleep 0.2
}
# A field's value and Enter, unless the value fills the field.
field() {
  type_text "$1"
  [ "${2:-}" = full ] || keys Enter
}
save_capture() { [ -z "${CAPTURE_DIR:-}" ] || screen > "$CAPTURE_DIR/$1.txt"; }
# Chooses item `n` of the menu that shows `text`: its bar starts on item 1.
choose() {
  wait_for_text "$2" || finish
  for ((i = 1; i < $1; i++)); do keys Down; done
  keys Enter
}

make_work_folder "$assets"
work=$WORK
start_program "$work" "$program"

wait_for_text "File set name:" || finish
type_text "PAYROLL"
press Enter

# Employer
choose 1 "Enter or replace the employer"
wait_for_text "Employer entry" || finish
field "ACME WIDGET COMPANY"
field "100 MAIN STREET"
field "SUITE 200"
field "SPRINGFIELD"
field "IL" full
field "62701" full
field "1234" full
field "12-3456789"
field "il-0012345"
wait_for_text "Correct?  (Y/N)" || finish
save_capture employer
type_text "y"

# One employee: every field typed or passed over, in the order of entry
choose 2 "Add employees (W-2)"
wait_for_text "Wage and Tax Statement" || finish
wait_for_cells 20 3 "   1"
wait_for_cells 4 5 "ACME WIDGET COMPANY"
field "123" full; field "45" full; field "6789" full
field "JANE"; field "Q" full; field "DOE"
field "12 ELM STREET"; field "SPRINGFIELD"; field "IL" full; field "62704" full; field "5678" full
field "X" full; press Enter; field "X" full; press Enter Enter Enter   # boxes 6
press Enter Enter                                                      # boxes 7 and 8
field "4500.00" full; field "45000.00" full                            # boxes 9 and 10
field "2790.00" full; field "45000.00" full                            # 11 and 12
press Enter; field "45000.00" full; field "652.50" full                # 13 to 15
press Enter; field "1200.00" full; press Enter Enter Enter             # 16, 17 (401(k)), 22, 23
field "1350.00" full; field "45000.00" full; field "IL" full           # 24 to 26
field "225.00" full; field "45000.00" full; field "SPRINGFLD"          # 27 to 29
wait_for_text "Correct?  (Y/N)" || finish
save_capture employee
type_text "y"
wait_for_cells 20 3 "   2"
escape

# One contractor
choose 3 "Add contractors (1099)"
wait_for_text "Miscellaneous Income" || finish
wait_for_cells 20 3 "   1"
field "98-7654321"; field "JOHN SMITH"; field "9 OAK AVENUE"; field "PEORIA"
field "IL" full; field "61602" full
field "1800.00" full; press Enter Enter                                # boxes 1 to 3
field "150.00" full; press Enter Enter; field "12500.00" full          # 4 to 7
press Enter; press Enter                                               # 8 and 9
press Enter; field "300.00" full                                       # 10 and 11
wait_for_text "Correct?  (Y/N)" || finish
save_capture contractor
type_text "y"
wait_for_cells 20 3 "   2"
escape

# The first W-2 and the first 1099, then quit
choose 4 "Print W-2 forms"
choose 1 "First employee's form only"
choose 3 "Back to the main menu"
choose 5 "Print 1099 forms"
choose 1 "First contractor's form only"
choose 3 "Back to the main menu"
choose 6 "Quit"

wait_for_exit || finish
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"

# LPT1: the W-2 (34 lines) and then the 1099 (23 lines), lines ending CR LF.
lpt1="$work/LPT1"
[ -f "$lpt1" ] || { fail "nothing printed"; finish; }
lines=$(wc -l < "$lpt1")
[ "$lines" -eq 57 ] || fail "LPT1 has $lines lines, expected 57"
printed() { sed -n "${2}p" "$lpt1" | tr -d '\r' | cut -c "$1-$(($1 + $3 - 1))"; }
expect_printed() {
  local got
  got=$(printed "$1" "$2" "${#3}")
  [ "$got" = "$3" ] || fail "LPT1 line $2, column $1: \"$got\", expected \"$3\""
}
# table: column line text
while read -r column line text; do
  expect_printed "$column" "$line" "${text//_/ }"
done <<'TABLE'
1  3  _________1
3  5  ACME_WIDGET_COMPANY
36 5  X
44 5  X
37 9  ___4500.00
54 9  __45000.00
3  9  IL
7  9  62701
14 9  1234
3  11 12-3456789
20 11 IL-0012345
37 11 ___2790.00
54 11 __45000.00
3  13 123_45_6789
54 13 __45000.00
37 15 ____652.50
3  15 JANE
17 15 Q
19 15 DOE
3  17 12_ELM_STREET
37 17 401_K_PLAN
37 18 ___1200.00
3  18 SPRINGFIELD
3  19 IL
7  19 62704
14 19 5678
2  24 ___1350.00
13 24 __45000.00
26 24 IL
35 24 ____225.00
46 24 __45000.00
57 24 SPRINGFLD
6  39 ACME_WIDGET_COMPANY
40 39 ___1800.00
6  45 12-3456789
22 45 98-7654321
40 45 ____150.00
54 47 __12500.00
6  47 JOHN_SMITH
6  50 9_OAK_AVENUE
6  52 PEORIA
27 52 IL
30 52 61602
54 52 ____300.00
40 54 IL-0012345
TABLE
finish
