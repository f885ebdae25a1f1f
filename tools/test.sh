#!/bin/sh
# Runs every test: a plain build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the tests of the
# layers that print, export or import on several threads, of check (its
# contractors beside its employees) and of efw2 and iris (their blocks of
# records side by side), under ThreadSanitizer; and builds
# the program in Release with GCC and with Clang. Warnings are errors
# throughout.
# YEAREND_JOBS limits the parallel jobs (default: one per processor).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${YEAREND_JOBS:-$(nproc 2>/dev/null || echo 2)}
"$here/tools/install-deps.sh"

configure_and_build() {
  build=$1; shift
  cmake -S "$here" -B "$build" -G Ninja -DYEAREND_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
}

run_suite() {
  configure_and_build "$@"
  (cd "$1" && ctest --output-on-failure -j "$jobs")
}

run_suite "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DYEAREND_SANITIZE=ON -DYEAREND_BENCH=OFF
cmake -S "$here" -B "$here/build-threads" -G Ninja -DYEAREND_WARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DYEAREND_SANITIZE_THREADS=ON -DYEAREND_BENCH=OFF >/dev/null
cmake --build "$here/build-threads" -j "$jobs" --target print_tests platform_tests transfer_tests commands_tests yearend
(cd "$here/build-threads" && TSAN_OPTIONS=halt_on_error=1 tests/print_tests && TSAN_OPTIONS=halt_on_error=1 tests/platform_tests &&
  TSAN_OPTIONS=halt_on_error=1 tests/transfer_tests --gtest_filter='DataFileExport.*:DataFileImport.*:CsvImport.*' &&
  TSAN_OPTIONS=halt_on_error=1 tests/commands_tests --gtest_filter='CheckCommand.*:HeldMessages.*:Efw2Command.*:IrisCommand.*')
configure_and_build "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DYEAREND_TESTS=OFF -DYEAREND_BENCH=OFF
configure_and_build "$here/build-clang" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DYEAREND_TESTS=OFF -DYEAREND_BENCH=OFF
