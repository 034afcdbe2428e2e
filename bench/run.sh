#!/usr/bin/env bash
# Builds the benchmarks (Release, no sanitizers) into build/bench and runs all three against their
# floors under a private X server and session bus; the figures close the output and build/bench/figures.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench

bash scripts/setup.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_SANITIZE=OFF -DQUORVANE_TESTS=OFF \
  -DQUORVANE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target insQuorvane-101 bare_frame image_write_bench

# A private X server on the first free display; it reports its number once it takes clients.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for ((i = 0; i < 100; i++)); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$display_file")

log=$build/bench.log
dbus-run-session -- bash -c "bash bench/startup.sh $build && bash bench/memory.sh $build" 2>&1 |
  grep -v '^dbus-daemon\|SpiRegistry' | tee "$log"
bash bench/image_write.sh "$build" 2>&1 | tee -a "$log"

{
  echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "machine: $(nproc) processors ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')), $(free -g | awk '/^Mem:/ { print $2 }') GiB memory, $(uname -r)"
  grep '^figure:' "$log" | sed 's/^figure: //'
} | tee "$build/figures.txt"
