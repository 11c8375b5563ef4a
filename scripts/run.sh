#!/usr/bin/env bash
# Installs what is missing, builds Tabulo in Release and starts the desktop program `tabulo`.
# Arguments go to the program: a matrix file named there opens at start (or in the running copy).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTABULO_TESTS=OFF -DTABULO_BENCH=OFF >/dev/null
cmake --build build/release --target tabulo -j"$(nproc)"
exec build/release/src/gui/tabulo "$@"
