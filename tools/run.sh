#!/bin/sh
# Builds the program and starts it in its data folder: the folder given,
# or ~/yearend, outside the checkout, so that cleaning the checkout never
# touches the data. The folder holds the data files and the LPT1 spool;
# `yearend init` puts this build's menu, screen and template files there
# first (a differing copy is kept as NAME.bak).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-"$HOME/yearend"}

# Earlier versions of this script kept the data in work/ inside the checkout.
if [ $# -eq 0 ] && ls "$here/work" 2>/dev/null | grep -qiE '\.(MPR|MPE|CTR)$'; then
  echo "Data files of an earlier run are in $here/work, inside the checkout," >&2
  echo "where 'git clean' deletes them. Move them to the data folder:" >&2
  if [ -e "$work" ]; then
    echo "  mv -n '$here/work'/* '$work'/ && rmdir '$here/work'" >&2
  else
    echo "  mv '$here/work' '$work'" >&2
  fi
  echo "or keep using that folder: sh tools/run.sh '$here/work'" >&2
  exit 1
fi

"$here/tools/build.sh" "$here/build" yearend assets
if ! output=$("$here/build/yearend" init --force "$work" 2>&1); then
  echo "$output" >&2
  exit 1
fi
echo "Starting the program in $work"
cd "$work"
exec "$here/build/yearend"
