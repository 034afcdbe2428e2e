#!/usr/bin/env bash
# Installs what the tests need, builds them with the sanitizers into build/test and runs them all
# under a virtual X server with its own session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
# The benchmark programs are built too, so that they keep compiling; only bench/run.sh runs them.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_TESTS=ON \
  -DQUORVANE_BENCH=ON >/dev/null
cmake --build build/test -j"$(nproc)"
unset NO_AT_BRIDGE
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- ctest --test-dir build/test --output-on-failure -j"$(nproc)" "$@"
