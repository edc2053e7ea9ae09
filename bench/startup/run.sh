#!/usr/bin/env bash
# Whole-process start-up figures of the built program under a private Xvfb:
#   - launch to keyboard window mapped (median of 10 starts, fresh settings each time)
#   - resident memory 3 s after start
#   - CPU time used over 10 s of idling
# Figures are printed, never judged. Usage: bench/startup/run.sh [build-dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
program="$build/stage/bin/orvanta"
[ -x "$program" ] || { echo "no program at $program (build the orvanta target first)" >&2; exit 1; }

if [ -z "${ORVANTA_BENCH_INNER:-}" ]; then
  ORVANTA_BENCH_INNER=1 exec "$root/tests/with-xvfb" "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start_program() {
  config=$(mktemp -d)
  XDG_CONFIG_HOME="$config" "$program" >/dev/null 2>&1 &
  pid=$!
}

stop_program() {
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$config"
}

times=()
for run in $(seq 1 10); do
  t0=$(now_ms)
  start_program
  mapped=""
  until [ -n "$mapped" ]; do
    mapped=$(xdotool search --onlyvisible --name '^Orvanta$' 2>/dev/null || true)
    if [ $(( $(now_ms) - t0 )) -gt 20000 ]; then echo "run $run: window not mapped in 20 s" >&2; break; fi
  done
  times+=($(( $(now_ms) - t0 )))
  stop_program
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=$(( (sorted[4] + sorted[5]) / 2 ))
echo "launch to mapped window: median ${median} ms over 10 starts (all: ${times[*]})"

start_program
sleep 3
rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
echo "resident memory 3 s after start: $(( rss_kb / 1024 )) MB (${rss_kb} kB)"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(cpu)
sleep 10
after=$(cpu)
echo "CPU time over 10 s idle: $(( (after - before) * 1000 / ticks )) ms"
stop_program
