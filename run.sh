#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds a Release build in
# ./build and starts the program. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
orv_ensure_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec ./build/bin/orvantor "$@"
