#!/usr/bin/env bash
# What an idle game costs in a real window, and how soon a tap shows: runs the game built by
# the release preset in a 1280x800 window of a virtual X server and prints BENCH lines.
#   idle_cpu_<screen>  process CPU time / wall time over IDLE_SECONDS untouched, % of one core
#   frame_latency_tap  from a tap after 5 s idle to the first frame showing it (ms, and frames)
# Usage: scripts/bench_window.sh [build folder]   (default build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."
build="${1:-build/release}"
game="$build/app/zefo"
tap="$build/bench/window_tap_latency"
IDLE_SECONDS="${IDLE_SECONDS:-20}"
SETTLE_SECONDS="${SETTLE_SECONDS:-4}"  # start-up and the first scene's entrance first
screen=(-s "-screen 0 1280x800x24")
ticks_per_second="$(getconf CLK_TCK)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# utime + stime of a process, in clock ticks (fields 14 and 15, counted after the name).
cpu_ticks() {
  local stat
  stat="$(cat "/proc/$1/stat")"
  stat="${stat##*) }"
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

idle_cpu() {
  local name="$1"
  shift
  local pidfile="$work/$name.pid"
  rm -f "$pidfile"
  xvfb-run -a "${screen[@]}" bash -c 'echo $$ >"$0"; exec "$@"' "$pidfile" \
    "$game" --size 1280x800 "$@" >"$work/$name.log" 2>&1 &
  local runner=$!
  for _ in $(seq 100); do
    [[ -s "$pidfile" ]] && break
    sleep 0.1
  done
  local pid
  pid="$(cat "$pidfile")"
  sleep "$SETTLE_SECONDS"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "bench_window: $name ended early:" >&2
    cat "$work/$name.log" >&2
    return 1
  fi
  local t0 c0 t1 c1
  t0="$(date +%s.%N)"
  c0="$(cpu_ticks "$pid")"
  sleep "$IDLE_SECONDS"
  c1="$(cpu_ticks "$pid")"
  t1="$(date +%s.%N)"
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  python3 -c "import sys; c0,c1,t0,t1,hz=map(float,sys.argv[1:]); print(f'BENCH $name {100*(c1-c0)/hz/(t1-t0):.1f} %')" \
    "$c0" "$c1" "$t0" "$t1" "$ticks_per_second"
}

if ! command -v xvfb-run >/dev/null; then
  echo "bench_window: xvfb-run is not installed; window benchmarks skipped" >&2
  exit 0
fi

idle_cpu idle_cpu_main --scene MainScreen
idle_cpu idle_cpu_menu --scene TasksMenu
idle_cpu idle_cpu_task --scene World4 --task world4/unitA/01.json
idle_cpu idle_cpu_editor --scene World4Admin
if [[ -x "$tap" ]]; then
  # The main screen's world card: pressed, its sprite changes in the same frame.
  xvfb-run -a "${screen[@]}" "$tap" "${TAP_X:-595}" "${TAP_Y:-380}" --size 1280x800 --scene MainScreen
fi
