#!/usr/bin/env bash
# The image write: WriteFileWhole's whole path against one plain write and fsync of the same bytes.
# usage: image_write.sh BUILD_DIR
# Both write into one new folder under BUILD_DIR, so that one file system serves both.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: image_write.sh BUILD_DIR}
folder=$(mktemp -d "$build/image-write.XXXXXX")
trap 'rm -rf "$folder"' EXIT
json=$build/image_write.json

echo "folder: $folder on $(df --output=fstype,source "$folder" | tail -1 | tr -s ' ')"
"$build/bench/image_write_bench" \
  --benchmark_repetitions="${IMAGE_WRITE_REPETITIONS:-15}" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json "$folder"

python3 - "$json" <<'PY'
import json, sys
medians = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
floor = medians["BM_PlainWriteFsync/real_time"]
whole = medians["BM_WriteFileWhole/real_time"]
older = medians["BM_WriteFileWholeOverOlder/real_time"]
older_floor = medians["BM_PlainWriteFsyncOverOlder/real_time"]
ratio = whole / floor
print(f"(over an older file: WriteFileWhole {older:.2f} ms, floor removing it first "
      f"{older_floor:.2f} ms, ratio {older / older_floor:.2f})")
print(f"figure: image write median: WriteFileWhole {whole:.2f} ms, floor {floor:.2f} ms, "
      f"ratio {ratio:.2f} (target <= 1.2: {'met' if ratio <= 1.2 else 'MISSED'})")
PY
