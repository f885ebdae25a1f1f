#!/usr/bin/env bash
# Without Menu.Dta the run ends after the file set name with the menu
# file's message on the screen and on standard error, and exit code 1.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
work=$WORK
rm -f "$work/Menu.Dta"

# Keep what the program leaves on the screen after it ends.
KEEP_SCREEN=1 start_program "$work" "$program" "$work/.stderr"
wait_for_text "File set name:" || finish
keys -l "PAYROLL"
keys Enter
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 1 ] || fail "exit code $EXIT_CODE, expected 1"
wait_for_text "PROGRAM-ENDED" 5
screen | grep -qF "PAYROLL" || fail "the opening screen is not under the message"
screen | grep -q "^ Menu file not found\.  Abort\.$" || fail "the message is not on the screen, at the start of the row after the name"
[ "$(cat "$work/.stderr")" = " Menu file not found.  Abort. " ] || fail "standard error is not the message alone: $(cat "$work/.stderr")"
finish
