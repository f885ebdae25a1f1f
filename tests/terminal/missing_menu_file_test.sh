#!/usr/bin/env bash
# Without Menu.Dta the run ends after the file set name with the menu
# file's message on the screen and, with the file and the reason, on
# standard error, and exit code 1. In a folder without any of the
# program's files (a first try) standard error gives the opening screen's
# message, the file and the reason, and says to run `yearend init` there.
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
expected=" Menu file not found.  Abort. 
Menu.Dta: no such file in this folder; run \`yearend init\` in this folder first"
[ "$(cat "$work/.stderr")" = "$expected" ] || fail "standard error is not the message and its reason: $(cat "$work/.stderr")"
tm kill-server

empty=$(mktemp -d)
start_program "$empty" "$program" "$work/.stderr-empty"
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 1 ] || fail "exit code $EXIT_CODE in an empty folder, expected 1"
expected=">>SCREEN FILE NOT FOUND<<
Form.001: no such file in this folder; run \`yearend init\` in this folder first"
[ "$(cat "$work/.stderr-empty")" = "$expected" ] || fail "standard error in an empty folder: $(cat "$work/.stderr-empty")"
rm -rf "$empty"
finish
