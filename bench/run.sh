#!/usr/bin/env bash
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

# A private X server on the first free display; -displayfd tells when it accepts clients.
xvfb_pid=
runtime_dir=$(mktemp -d)
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime_dir"
}
trap cleanup EXIT
for n in $(seq 150 199); do
  [[ -e /tmp/.X$n-lock ]] && continue
  Xvfb ":$n" -screen 0 3000x1700x24 -noreset -nolisten tcp -displayfd 3 3>"$runtime_dir/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $runtime_dir/display ]] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
    sleep 0.1
  done
  if [[ "$(cat "$runtime_dir/display")" == "$n" ]]; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[[ -n ${display:-} ]] || { echo "$0: no free X display" >&2; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime_dir
unset WAYLAND_DISPLAY

show() {
  echo
  echo "\$ $*"
  "$@"
}

echo "Tarnwick benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, Xvfb $DISPLAY"
show "$bin/bench/bench_micro" --benchmark_min_time=0.5
python3 bench/figures.py "$bin" "$xvfb_pid" "$passes" "$starts"
