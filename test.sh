#!/usr/bin/env bash
# Installs what is missing, checks that no source folders include one
# another in a circle, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-test and runs every test with ctest,
# headless. Fails on a circle, a failed test or any sanitizer report.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
orv_ensure_packages

tools/check_include_cycles.sh

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_BENCH=OFF >/dev/null
cmake --build build-test --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
cd build-test
ctest --output-on-failure --parallel "$(nproc)" "$@"
