#!/usr/bin/env bash
# The built program in a real terminal at 80x25: the opening screen, a
# file set name, moving the bar, a printing menu and its missing-file
# notices, and Quit with exit code 0 and the terminal given back.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
work=$WORK

start_program "$work" "$program"
wait_for_text "File set name:" || finish
keys -l "PAYROLL"
keys Enter
wait_for_text "Cursor = Move Up/DN      Enter = Select" || finish
wait_for_text "Main Menu"
screen | grep -q "File set name:.*PAYROLL" || fail "the typed name is not shown beside its label"

# The bar starts on the first item; Down three times moves it to "Print
# W-2 forms", and Enter opens that menu.
wait_for_bar "Enter or replace the employer"
keys Down
wait_for_bar "Add employees (W-2)"
tm capture-pane -p -e -t t | grep -F "Enter or replace the employer" | grep -qF "[47m" ||
  fail "the bar left its mark on the first item"
keys Down Down
wait_for_bar "Print W-2 forms"
keys Enter
wait_for_text "PRINT W-2 FORMS" || finish

# All forms, with no files yet: two notices, then the W-2 menu again.
keys Down Enter
wait_for_text "File for PAYROLL Does Not Exist" 5
wait_for_text "One Moment Please" 5
wait_for_text "File for Employees Does Not Exist" 8
wait_for_text "PRINT W-2 FORMS" 8
[ ! -e "$work/PAYROLL.MPR" ] || fail "a printing action created a data file"

# Back to the main menu, then Up from the first item wraps to Quit.
keys Down Down Enter
wait_for_text "Main Menu" || finish
keys Up Enter
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE, expected 0"

# The terminal is given back: the shell's own screen and settings.
wait_for_text "PROGRAM-ENDED" 5
screen | grep -q "Cursor = Move" && fail "the menu is still on the terminal after the end"
grep -q -- " icanon" "$work/.stty" && grep -q -- " echo " "$work/.stty" ||
  fail "the terminal's line settings were not restored: $(cat "$work/.stty")"
[ -e "$work/LPT1" ] || fail "LPT1 was not opened at start"
finish
