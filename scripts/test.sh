#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and one under
# AddressSanitizer + UndefinedBehaviorSanitizer. Also checks the layer rule and the formatting.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)
status=0

echo "== layer check: no Qt in src/core or src/app"
if grep -rnE '#include *[<"]Q[A-Za-z]' src/core src/app 2>/dev/null; then
  echo "Qt headers found inside the Qt-free layers" >&2
  status=1
fi

echo "== format check"
mapfile -t sources < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ ${#sources[@]} -gt 0 ] && ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "files differ from .clang-format (run clang-format -i on them)" >&2
  status=1
fi

run_suite() {
  local dir=$1; shift
  echo "== build $dir"
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== test $dir"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" || status=1
}

# The programs as scripts/run.sh and the package build them: an optimised build warns about
# what a debug build does not see, and -Werror would then stop the README's first command.
echo "== build build/release"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTABULO_TESTS=OFF -DTABULO_BENCH=OFF >/dev/null
cmake --build build/release --target tabulo tabulo-cli -j"$jobs" || status=1

run_suite build/debug -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DTABULO_SANITIZE=ON -DTABULO_BENCH=OFF

if [ $status -ne 0 ]; then echo "== FAILED" >&2; else echo "== all tests passed"; fi
exit $status
