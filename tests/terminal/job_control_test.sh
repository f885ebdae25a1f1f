#!/usr/bin/env bash
# The program under a job-control shell in tmux: started in the
# background it stops until `fg`; `kill %1` then ends it (exit 143), not
# stopped, and the terminal keeps the shell's settings; brought to the
# foreground it runs. Stopped and sent to the background in the middle of
# a run, a kill ends it there without waiting for `fg`.
set -u
program=$(realpath "$1")
assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_helpers.sh"

make_work_folder "$assets"
tm new-session -d -x 80 -y 25 -s t "cd '$WORK' && PS1='$ ' exec bash --norc --noprofile -i" \; set-option -g status off
shell() { keys -l "$1"; keys Enter; }
# The process the last command started, once the shell has written it.
program_pid() {
  local deadline=$((SECONDS + 10))
  while [ $SECONDS -le $deadline ] && [ ! -s "$WORK/.pid" ]; do sleep 0.1; done
  cat "$WORK/.pid" 2>/dev/null
}
start() { rm -f "$WORK/.pid"; shell "$1"; }
# Waits until the process of .pid has ended (a zombie the shell has not
# reaped yet has ended too); a zombie's exit status, as wait(2) would give
# it, is kept in ENDED_STATUS.
ENDED_STATUS=
wait_for_end() {
  local pid deadline=$((SECONDS + 10))
  pid=$(program_pid)
  ENDED_STATUS=
  while [ $SECONDS -le $deadline ]; do
    kill -0 "$pid" 2>/dev/null || return 0
    case "$(ps -o stat= -p "$pid")" in
      Z*)
        ENDED_STATUS=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | awk '{print $NF}')
        return 0
        ;;
    esac
    sleep 0.1
  done
  fail "the program (process $pid) did not end: $(ps -o stat=,cmd= -p "$pid")"
  return 1
}
# The shell says that a background job ended with 143 (128 + SIGTERM) at
# the first prompt after it has reaped it. A busy bash sometimes leaves a
# job continued by `kill` unreaped until its next command: then the
# zombie's own exit status says the same (143 << 8).
wait_for_exit_notice() {
  local deadline=$((SECONDS + 5))
  while [ $SECONDS -le $deadline ]; do
    shell ""
    sleep 1
    screen | grep -qF -- "Exit 143" && return 0
  done
  [ "$ENDED_STATUS" = $((143 << 8)) ] && return 0
  fail "the shell did not say 'Exit 143' and the program's exit status was '$ENDED_STATUS'"
  return 1
}
wait_for_stopped() {
  local pid deadline=$((SECONDS + 10))
  pid=$(program_pid)
  while [ $SECONDS -le $deadline ]; do
    case "$(ps -o stat= -p "$pid")" in T*) return 0 ;; esac
    sleep 0.1
  done
  fail "the program (process $pid) did not stop: $(ps -o stat=,cmd= -p "$pid")"
  return 1
}
wait_for_text '$'
shell "stty -a > .stty-before"

start "'$program' & echo \$! > .pid"
wait_for_stopped
# The shell continues a stopped job it kills only once it knows of the stop.
shell "jobs"
wait_for_text "Stopped"
shell "kill %1"
wait_for_end
wait_for_exit_notice
shell "stty -a > .stty-after"
sleep 0.5
cmp -s "$WORK/.stty-before" "$WORK/.stty-after" || fail "the terminal's settings changed"

start "clear; '$program' & echo \$! > .pid"
wait_for_stopped
shell "fg"
wait_for_text "File set name:" || finish
keys C-c
wait_for_end
shell "echo ended \$?"
wait_for_text "ended 255"

# In the middle of a run: stopped from outside, so that the shell takes
# the terminal back, then killed in the background.
start "clear; sh -c 'echo \$\$ > .pid; exec \"$program\"'"
wait_for_text "File set name:" || finish
kill -STOP "$(program_pid)"
wait_for_text "Stopped"
shell "kill %1"
wait_for_end
wait_for_exit_notice
finish
