#!/usr/bin/env bash
# Start-up: from process start until the window is mapped, the wizard against the bare frame.
# usage: startup.sh BUILD_DIR   (needs DISPLAY; bench/run.sh provides one)
# hyperfine runs one command's runs before the other's, so it is called in short rounds that take the
# two in turns; the medians come from all rounds together, and drift touches both alike.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: startup.sh BUILD_DIR}
rounds=${STARTUP_ROUNDS:-8} runs=${STARTUP_RUNS:-6}
out=$build/startup
rm -rf "$out"
mkdir -p "$out"

for ((round = 1; round <= rounds; round++)); do
  hyperfine -N --style basic --warmup 2 --runs "$runs" --export-json "$out/round$round.json" \
    -n floor "bench/show_window.sh '^Bare frame\$' $build/bare_frame" \
    -n wizard "bench/show_window.sh '^Install, uninstall Quorvane \\(1\\.0\\.1\\)\$' $build/insQuorvane-101" |
    grep -E '^Benchmark|Time \(mean'
done

python3 - "$out"/round*.json <<'PY'
import json, statistics, sys
times = {"floor": [], "wizard": []}
for path in sys.argv[1:]:
    for result in json.load(open(path))["results"]:
        times[result["command"]] += result["times"]
floor, wizard = statistics.median(times["floor"]), statistics.median(times["wizard"])
ratio = wizard / floor
print(f"{len(times['floor'])} runs each; floor {min(times['floor'])*1000:.0f}..{max(times['floor'])*1000:.0f} ms, "
      f"wizard {min(times['wizard'])*1000:.0f}..{max(times['wizard'])*1000:.0f} ms")
print(f"figure: start-up median: wizard {wizard*1000:.1f} ms, floor {floor*1000:.1f} ms, "
      f"ratio {ratio:.2f} (target <= 1.25: {'met' if ratio <= 1.25 else 'MISSED'})")
PY
