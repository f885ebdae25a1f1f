#!/bin/sh
# Builds in build/ (or the folder given) the program, its assets, and the
# tests and benchmarks unless the targets to build follow the folder,
# showing the build's progress. YEAREND_JOBS limits the parallel jobs.
# Usage: build.sh [folder [target...]]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
[ $# -gt 0 ] && shift
"$here/tools/install-deps.sh"
echo "Configuring the build in $build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building (the first build takes a while)"
targets=""
for target in "$@"; do targets="$targets --target $target"; done
cmake --build "$build" ${YEAREND_JOBS:+-j "$YEAREND_JOBS"} $targets
