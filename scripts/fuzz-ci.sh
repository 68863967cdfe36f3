#!/usr/bin/env bash
# The CI step of the fuzz targets: builds the "fuzz" preset and runs each target for about a
# minute (FUZZ_SECONDS), all side by side. Fails when a target finds a fault; the input is
# left in fuzz/regressions/<target>/ to be kept as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz -j"${FUZZ_BUILD_JOBS:-4}" \
  --target fuzz_task_file fuzz_play_load fuzz_data_files
exec scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
