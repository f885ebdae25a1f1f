#!/bin/sh
# Builds the program and its assets in build/ (or the folder given),
# showing the build's progress. YEAREND_JOBS limits the parallel jobs.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
"$here/tools/install-deps.sh"
echo "Configuring the build in $build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building (the first build takes a while)"
cmake --build "$build" ${YEAREND_JOBS:+-j "$YEAREND_JOBS"}
