#!/usr/bin/env bash
# Fuzzes the storage code: the preferences reader, the earlier versions'
# file, the score file reader and an append on an existing score file.
# Builds the targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-fuzz, writes a seed corpus with the
# program's own writers, and runs each target for the given seconds (60 by
# default). Not part of ./test.sh. Usage: tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
. tools/deps.sh
# clang and its runtime (libFuzzer), for this script only.
orv_ensure_packages clang libclang-rt-dev

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DORV_FUZZ=ON -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
targets="preferences legacypreferences scorefile scoreappend"
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_seeds $(printf 'fuzz_%s ' $targets)

work="build-fuzz/fuzz-run"
rm -rf "$work/seeds"
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen build-fuzz/bin/fuzz_seeds "$work/seeds"

status=0
for t in $targets; do
    corpus="$work/corpus/$t"
    mkdir -p "$corpus" "$work/findings/$t"
    echo "== fuzz_$t for $seconds s"
    set +e
    build-fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/findings/$t/" -rss_limit_mb=4096 \
        "$corpus" "$work/seeds/$t" >"$work/$t.log" 2>&1
    rc=$?
    set -e
    grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|fuzz check failed|SUMMARY)" "$work/$t.log" || true
    if [ "$rc" -ne 0 ]; then
        echo "fuzz_$t: FINDING (exit $rc), see $work/$t.log and $work/findings/$t/"
        status=1
    fi
done
exit $status
