#!/usr/bin/env bash
# Ways a run ends in a real terminal at 80x25, each giving the terminal
# back with its settings and the last screen sent:
#   Quit without an alternate screen leaves a cleared screen, not the menu;
#   SIGUSR1 at the menu ends the run with 128 + 10;
#   SIGTERM while an all-forms print waits on a pipe nobody reads ends it at once;
#   a file-size limit reached by a confirmed employee is a full disk (101), whole records kept;
#   TERM=dumb is refused with a message naming it.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

EMPLOYEE_BYTES=238
# Processes of this test to end however it ends: the pipe's reader, and a
# program that did not end when it should have.
LEFT_PIDS=""
trap 'for pid in $LEFT_PIDS; do kill -KILL "$pid" 2>/dev/null; done; stop_tmux' EXIT

# The process id of the program: the pane's shell starts it as its child.
program_pid() { pgrep -P "$(tm display -p -t t '#{pane_pid}')" | head -n 1; }
restored() {
  grep -q -- " icanon" "$1/.stty" && grep -q -- " echo " "$1/.stty" ||
    fail "$2: the terminal's line settings were not restored: $(cat "$1/.stty")"
}
stop_session() { tm kill-server >/dev/null 2>&1 || true; }
to_main_menu() {
  wait_for_text "File set name:" || return 1
  keys -l "$1"
  keys Enter
  wait_for_text "Main Menu"
}
# Moves the bar down `$1` items to the item `$2` and chooses it.
choose() {
  for ((i = 0; i < $1; i++)); do keys Down; done
  wait_for_bar "$2" && keys Enter
}

# ---- Quit on a terminal without an alternate screen ----
make_work_folder "$assets"
KEEP_SCREEN=1 start_program "$WORK" "$program"
to_main_menu PAYROLL || finish
choose 5 "Quit"
wait_for_exit 10 || finish
wait_for_text "PROGRAM-ENDED" 5
screen | grep -qE "Main Menu|File set name" && fail "Quit: the menu or the opening screen stayed on the terminal"
restored "$WORK" "Quit"
stop_session; rm -rf "$WORK"

# ---- SIGUSR1 at the menu ----
make_work_folder "$assets"
start_program "$WORK" "$program" "$WORK/.stderr"
to_main_menu PAYROLL || finish
kill -USR1 "$(program_pid)"
wait_for_exit 5 || finish
[ "$EXIT_CODE" = 138 ] || fail "SIGUSR1: exit code $EXIT_CODE, expected 138"
grep -q "SIGUSR1\|User defined signal 1" "$WORK/.stderr" || fail "SIGUSR1: standard error says $(cat "$WORK/.stderr")"
restored "$WORK" "SIGUSR1"
stop_session; rm -rf "$WORK"

# ---- SIGTERM while a print waits on a pipe that is never read ----
make_work_folder "$assets"
head -c 154 /dev/zero > "$WORK/ACME.MPR"
head -c $((300 * EMPLOYEE_BYTES)) /dev/zero > "$WORK/ACME.MPE"
mkfifo "$WORK/LPT1"
(exec 3<> "$WORK/LPT1"; exec sleep 600) &  # holds the pipe open, reads nothing
reader=$!
LEFT_PIDS="$reader"
start_program "$WORK" "$program"
to_main_menu ACME || finish
choose 3 "Print W-2 forms"
wait_for_text "PRINT W-2 FORMS" || finish
choose 1 "All forms, with summary pages"
sleep 1  # the pipe fills and the print waits
[ -s "$EXIT_FILE" ] && fail "the print did not wait on the pipe"
started=$(date +%s%N)
printing=$(program_pid)
LEFT_PIDS="$reader $printing"
kill -TERM "$printing"
wait_for_exit 5 || finish
took=$((($(date +%s%N) - started) / 1000000))
[ "$EXIT_CODE" = 143 ] || fail "SIGTERM in a print: exit code $EXIT_CODE, expected 143"
[ "$took" -lt 1000 ] || fail "SIGTERM in a print: the run took ${took} ms to end"
restored "$WORK" "SIGTERM in a print"
kill "$reader" 2>/dev/null
stop_session; rm -rf "$WORK"

# ---- a file-size limit reached by the fifth employee ----
make_work_folder "$assets"
head -c $((4 * EMPLOYEE_BYTES)) /dev/zero > "$WORK/PAYROLL.MPE"
printf '#!/bin/sh\nexec prlimit --fsize=1024 "%s"\n' "$program" > "$WORK/limited"
chmod +x "$WORK/limited"
start_program "$WORK" "$WORK/limited" "$WORK/.stderr"
to_main_menu PAYROLL || finish
choose 1 "Add employees (W-2)"
wait_for_text "Employer Not on File" || finish
keys -l "123456789"   # the social security number fills its fields
for ((i = 0; i < 40; i++)); do  # Enter through the other fields, left empty
  screen | grep -q "Correct?" && break
  keys Enter
  sleep 0.05
done
wait_for_text "Correct?" 5 || finish
keys -l "Y"
wait_for_exit 10 || finish
[ "$EXIT_CODE" = 101 ] || fail "file-size limit: exit code $EXIT_CODE, expected 101"
grep -q "^Runtime error 101 at " "$WORK/.stderr" || fail "file-size limit: standard error says $(cat "$WORK/.stderr")"
size=$(stat -c %s "$WORK/PAYROLL.MPE")
[ "$size" = $((4 * EMPLOYEE_BYTES)) ] || fail "file-size limit: the employee file is $size bytes, not 4 whole records"
restored "$WORK" "file-size limit"
stop_session; rm -rf "$WORK"

# ---- a terminal that cannot place the cursor ----
make_work_folder "$assets"
printf '#!/bin/sh\nTERM=dumb exec "%s"\n' "$program" > "$WORK/dumb"
chmod +x "$WORK/dumb"
start_program "$WORK" "$WORK/dumb" "$WORK/.stderr"
wait_for_exit 5 || finish
[ "$EXIT_CODE" = 1 ] || fail "TERM=dumb: exit code $EXIT_CODE, expected 1"
grep -q "TERM=dumb" "$WORK/.stderr" || fail "TERM=dumb: standard error says $(cat "$WORK/.stderr")"
WORK=""
finish
