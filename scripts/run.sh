#!/usr/bin/env bash
# Installs what is missing, builds the wizard into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF >/dev/null
cmake --build build --target insQuorvane-101 -j"$(nproc)"
exec ./build/insQuorvane-101
