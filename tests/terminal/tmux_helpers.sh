# Helpers for the real-terminal tests: the built program in its own tmux
# server at 80x25, keys sent with send-keys, the screen read with
# capture-pane. Source this file; then call start_program.
#
#   make_work_folder <assets folder>    a fresh folder with the assets in WORK, removed at exit
#   start_program <work folder> <program> [stderr file]
#                                       PROGRAM_ENV="NAME=value ..." sets its environment
#   wait_for_text <text> [seconds]      waits until the screen shows <text>
#   wait_for_exit [seconds]             waits until the program has ended; sets EXIT_CODE
#   keys <tmux key>...                  sends keys (Enter, Down, Up, or literal text with -l)
#   wait_for_bar <text> [seconds]       waits until the menu bar is on the row of <text>
#   screen                              prints the screen
#   fail <message>                      reports and counts a failure

TMUX_SOCKET="yearend-test-$$-$RANDOM"
FAILURES=0
EXIT_FILE=""

tm() { tmux -L "$TMUX_SOCKET" -f /dev/null "$@"; }

WORK=""
stop_tmux() {
  tm kill-server >/dev/null 2>&1 || true
  if [ -n "$WORK" ]; then rm -rf "$WORK"; fi
}
trap stop_tmux EXIT

make_work_folder() {
  WORK=$(mktemp -d)
  cp "$1"/* "$WORK/"
}

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen
  echo "--------------"
  FAILURES=$((FAILURES + 1))
}

screen() { tm capture-pane -p -t t 2>/dev/null; }

# The program runs in a shell that records its exit code and then shows
# the terminal's settings, so a test can see the terminal was restored.
# It starts only once the pane is set up (80x25, no status line).
# KEEP_SCREEN=1 turns tmux's alternate screen off, so what the program
# leaves on the screen stays visible after it ends.
start_program() {
  local work=$1 program=$2 stderr=${3:-/dev/null}
  EXIT_FILE="$work/.exit-code"
  rm -f "$EXIT_FILE" "$work/.go"
  tm new-session -d -x 80 -y 25 -s t \
    "cd '$work' && while [ ! -e .go ]; do sleep 0.05; done; env ${PROGRAM_ENV:-} '$program' 2>'$stderr'; echo \$? > '$EXIT_FILE'; stty -a > '$work/.stty'; echo PROGRAM-ENDED; sleep 600" \; \
    set-option -g status off
  if [ "${KEEP_SCREEN:-0}" = 1 ]; then tm set-option -w -t t alternate-screen off >/dev/null; fi
  tm resize-window -t t -x 80 -y 25 >/dev/null 2>&1 || true
  local size
  size=$(tm display -p -t t '#{pane_width}x#{pane_height}')
  [ "$size" = 80x25 ] || fail "the pane is $size, not 80x25"
  touch "$work/.go"
}

wait_for_text() {
  local text=$1 seconds=${2:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "'$text' did not appear within ${seconds}s"
  return 1
}

wait_for_exit() {
  local seconds=${1:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if [ -s "$EXIT_FILE" ]; then
      EXIT_CODE=$(cat "$EXIT_FILE")
      return 0
    fi
    sleep 0.1
  done
  EXIT_CODE=""
  fail "the program did not end within ${seconds}s"
  return 1
}

keys() { tm send-keys -t t "$@"; }

# Waits until the selection bar (light grey on black) stands on the menu
# row holding <text>, while the rest of
# the menu is black on light grey.
wait_for_bar() {
  local text=$1 seconds=${2:-5}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    local row
    row=$(tm capture-pane -p -e -t t | grep -F -- "$text")
    case "$row" in
      *"[47m"*) ;;
      "") ;;
      *) return 0 ;;
    esac
    sleep 0.1
  done
  fail "the bar did not come to '$text' within ${seconds}s"
  return 1
}

finish() {
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES failure(s)"
    exit 1
  fi
  echo "passed"
  exit 0
}
