#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a given time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 60 s, every target)
# Environment: FUZZ_BUILD (build folder, default build-fuzzers), FUZZ_JOBS (targets run at once,
# default 4), FUZZ_OUT (logs, new corpus entries and findings, default $FUZZ_BUILD/runs).
# Findings (crash-*, leak-*, timeout-*, oom-*) land in $FUZZ_OUT/<target>/; the script exits 1
# when any target found one.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-$root/build-fuzzers}
out=${FUZZ_OUT:-$build/runs}
jobs=${FUZZ_JOBS:-4}
all=(calc formula entry_text matrix_file settings table_extract pasted_table matrix_market
  command_line single_instance)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

# Debian 12 ships clang 14; libFuzzer and the sanitizer runtimes are in libclang-rt-14-dev.
need=()
command -v clang++-14 >/dev/null || need+=(clang-14)
[ -n "$(ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] ||
  need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
flags="$flags -fno-omit-frame-pointer -gline-tables-only"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DTABULO_FUZZ=ON -DTABULO_TESTS=OFF -DTABULO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

run_one() {
  local t=$1 dir=$out/$1 seeds=$root/tests/fuzz/corpus/$1 dict=$root/tests/fuzz/$1.dict
  mkdir -p "$dir/corpus"
  # One forked worker that is restarted after each finding, so a run goes on for its whole time
  # and collects every kind of finding rather than stopping at the first.
  local args=(-max_total_time="$seconds" -rss_limit_mb=512 -timeout=1 -fork=1 -ignore_crashes=1
              -ignore_timeouts=1 -ignore_ooms=1 -artifact_prefix="$dir/" -max_len=4096)
  [ -f "$dict" ] && args+=(-dict="$dict")
  # New inputs go to the run's own corpus; the seeds in the tree are only read.
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/tests/fuzz/fuzz_$t" "${args[@]}" "$dir/corpus" "$seeds" >"$dir/log.txt" 2>&1 || true
  local found
  found=$(ls "$dir" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' || true)
  if [ -n "$found" ]; then
    echo "$t: FINDINGS: $found"
  else
    echo "$t: nothing found in $seconds s ($(grep -o '^#[0-9]*' "$dir/log.txt" | tail -1 | tr -d '#') runs)"
  fi
}

export -f run_one
export root out seconds build
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$out.summary"
! grep -q FINDINGS "$out.summary"
