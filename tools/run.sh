#!/bin/sh
# Builds the program and starts it in the working folder (work/ unless
# another is given), where its menu, screen and template files are put and
# its data files and LPT1 spool live.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-"$here/work"}
"$here/tools/build.sh" >/dev/null
mkdir -p "$work"
for asset in "$here"/build/assets/*; do
  [ -f "$asset" ] && cp "$asset" "$work/"
done
cd "$work"
exec "$here/build/yearend"
