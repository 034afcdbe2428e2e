#!/usr/bin/env bash
# Memory: peak resident size of the wizard showing its choice page against the bare frame.
# usage: memory.sh BUILD_DIR   (needs DISPLAY; bench/run.sh provides one)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: memory.sh BUILD_DIR}
runs=${MEMORY_RUNS:-7}
out=$build/memory
mkdir -p "$out"

# Peak resident size in KiB of one run: started, shown, given a second to paint and settle, closed.
peak()
{
  local title=$1 program=$2 report=$out/$3.txt
  bench/show_window.sh --linger 1 "$title" /usr/bin/time -v -o "$report" "$program"
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$report"
}

# The first toolkit programs on a new X server load OpenGL to choose their visuals; not counted.
bench/show_window.sh '^Bare frame$' "$build/bare_frame"
bench/show_window.sh '^Install, uninstall Quorvane \(1\.0\.1\)$' "$build/insQuorvane-101"

floor=() wizard=()
for ((i = 0; i < runs; i++)); do   # taken in turns, so that drift touches both alike
  floor+=("$(peak '^Bare frame$' "$build/bare_frame" floor)")
  wizard+=("$(peak '^Install, uninstall Quorvane \(1\.0\.1\)$' "$build/insQuorvane-101" wizard)")
done

python3 - "${floor[*]}" "${wizard[*]}" <<'PY'
import statistics, sys
floor = [int(v) for v in sys.argv[1].split()]
wizard = [int(v) for v in sys.argv[2].split()]
print("floor peaks (KiB): ", *floor)
print("wizard peaks (KiB):", *wizard)
f, w = statistics.median(floor) / 1024, statistics.median(wizard) / 1024
extra = w - f
print(f"figure: peak resident size median: wizard {w:.1f} MiB, floor {f:.1f} MiB, "
      f"extra {extra:+.1f} MiB (target <= +8 MiB: {'met' if extra <= 8 else 'MISSED'})")
PY
