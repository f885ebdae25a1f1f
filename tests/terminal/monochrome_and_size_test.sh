#!/usr/bin/env bash
# On a terminal without colours (TERM=vt100) the employer form shows in
# reverse around its input fields, which stay plain; at 80x24 the notice
# says what to change and how to leave, the form comes back at 80x25, and
# Ctrl+C under the notice ends the run.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
work=$WORK

# The Name row: the form's cells in reverse, then the 30 cells of the
# field plain, then the form again.
name_field_marked() {
  tm capture-pane -p -e -t t | grep -F "Name" | grep -qP 'Name +\e\[0m(\e\[\d+m)* {30}\e\[7m'
}

PROGRAM_ENV="TERM=vt100" start_program "$work" "$program"
wait_for_text "File set name:" || finish
keys -l "PAYROLL"
keys Enter
wait_for_bar "Enter or replace the employer" || finish
keys Enter
wait_for_text "Employer entry" || finish
name_field_marked || fail "the Name field does not stand out of the form under TERM=vt100"

tm resize-window -t t -x 80 -y 24
wait_for_text "Terminal too small: needs 80x25, now 80x24." || finish
wait_for_text "Make the window at least 25 rows tall"
wait_for_text "Ctrl+C leaves the program."

tm resize-window -t t -x 80 -y 25
wait_for_text "Employer entry" || finish
name_field_marked || fail "the field marks did not come back with the form"
screen | grep -q "Terminal too small" && fail "the notice stayed after the resize"

tm resize-window -t t -x 80 -y 24
wait_for_text "Ctrl+C leaves the program." || finish
keys C-c
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 255 ] || fail "exit code $EXIT_CODE after Ctrl+C, expected 255"
[ ! -e "$work/PAYROLL.MPR" ] || fail "the employer record being typed was written"
finish
