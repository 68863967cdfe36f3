#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 60), side by side, on the "fuzz" preset's build.
# Corpora live in build/fuzz/corpus/<target>, seeded with the shipped data files; an input that
# crashes is written to fuzz/regressions/<target>/, where the regular build's tests run it.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: task_file play_load data_files
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(task_file play_load data_files)
fi

if [[ ! -f build/fuzz/CMakeCache.txt ]]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz -j"${FUZZ_BUILD_JOBS:-2}" \
  --target "${targets[@]/#/fuzz_}" >/dev/null

seed() {
  local target="$1" corpus="build/fuzz/corpus/$1"
  mkdir -p "$corpus"
  case "$target" in
    task_file | play_load)
      find data/world4 -name '*.json' -exec cp -n {} "$corpus/" \; ;;
    data_files)
      cp -n fuzz/seeds/data_files/* "$corpus/"
      for file in data/Localization/text_*.json; do
        { printf '\x02'; cat "$file"; } >"$corpus/$(basename "$file")"
      done ;;
  esac
  echo "$corpus"
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

pids=()
for target in "${targets[@]}"; do
  corpus="$(seed "$target")"
  mkdir -p "fuzz/regressions/$target" build/fuzz/logs
  build/fuzz/fuzz/"fuzz_$target" "$corpus" \
    -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="fuzz/regressions/$target/" >"build/fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]} found a fault, see build/fuzz/logs/${targets[$i]}.log" >&2
    status=1
  fi
  grep -E "^#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb" \
    "build/fuzz/logs/${targets[$i]}.log" | sed "s/^/${targets[$i]}: /" || true
done
exit "$status"
