#!/bin/sh
# Runs every test: a plain build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$here/tools/install-deps.sh"

run_suite() {
  build=$1; shift
  cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  (cd "$build" && ctest --output-on-failure -j "$jobs")
}

run_suite "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DYEAREND_SANITIZE=ON -DYEAREND_BENCH=OFF
