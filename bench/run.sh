#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in build/bench (Release), prints every figure with the command that reproduces it, and
# ends with the table of figures, each as a ratio against its floor measured in the same run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

passes=${PASSES:-1000}
starts=${STARTS:-5}

scripts/deps.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench
bin=build/bench

# Private X servers on the first free displays (-displayfd tells when each accepts clients), one per setting:
# 1920 x 1080 for the figures at scale 1, 3840 x 2160 for QT_SCALE_FACTOR=2, 3000 x 1700 for a window grown to
# twice its size, 1366 x 768 for the window drawn scaled to fit; and a headless weston for native Wayland.
pids=()
runtime_dir=$(mktemp -d)
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime_dir"
}
trap cleanup EXIT
started_display=
started_pid=
start_xvfb() {
  started_display=
  for n in $(seq 150 199); do
    [[ -e /tmp/.X$n-lock ]] && continue
    rm -f "$runtime_dir/display"
    Xvfb ":$n" -screen 0 "$1x24" -noreset -nolisten tcp -displayfd 3 3>"$runtime_dir/display" 2>/dev/null &
    local pid=$!
    for _ in $(seq 100); do
      [[ -s $runtime_dir/display ]] || ! kill -0 "$pid" 2>/dev/null && break
      sleep 0.1
    done
    if [[ "$(cat "$runtime_dir/display" 2>/dev/null)" == "$n" ]]; then
      pids+=("$pid")
      started_display=":$n"
      started_pid=$pid
      return
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "$0: no free X display" >&2
  exit 1
}
start_xvfb 1920x1080; display=$started_display; xvfb_pid=$started_pid
start_xvfb 3840x2160; export BENCH_HIDPI_DISPLAY=$started_display
start_xvfb 3000x1700; export BENCH_LARGE_DISPLAY=$started_display
start_xvfb 1366x768; export BENCH_SMALL_DISPLAY=$started_display BENCH_SMALL_PID=$started_pid
export XDG_RUNTIME_DIR=$runtime_dir
weston --backend=headless-backend.so --width=1920 --height=1080 --socket=bench-wayland --no-config --idle-time=0 \
  >"$runtime_dir/weston.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
  [[ -S $runtime_dir/bench-wayland ]] && break
  sleep 0.1
done
[[ -S $runtime_dir/bench-wayland ]] && export BENCH_WAYLAND_DISPLAY=bench-wayland
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

show() {
  echo
  echo "\$ $*"
  "$@"
}

echo "Tarnwick benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, Xvfb $DISPLAY (1920 x 1080)"
show "$bin/bench/bench_micro" --benchmark_min_time=0.5
python3 bench/figures.py "$bin" "$xvfb_pid" "$passes" "$starts"
