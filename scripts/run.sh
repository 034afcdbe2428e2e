#!/usr/bin/env bash
# Installs what building and running need, builds the wizard into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
# Neither tests nor benchmarks: their frameworks are not installed for running.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF >/dev/null
cmake --build build --target insQuorvane-101 -j"$(nproc)"
exec ./build/insQuorvane-101
