#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Recording a parent's voice, measured from outside with a private PulseAudio server (a null
# sink, a sine source as the microphone) under Xvfb:
#   - time from the click that stops a take to the start of its playback (a new stream on the
#     sound server), over several takes;
#   - wake-ups of the program (context switches of all its threads) while idle: before recording
#     mode, and after leaving it.
# Usage: bench/recording.sh [build-folder] [takes]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
takes=${2:-7}
export KIDS_PROGRAM_DIR=$build/program E2E_NAME=bench-recording
source tests/e2e/lib.sh
E2E_AUDIO=1 e2e_start
e2e_watch_streams

# Context switches of every thread of the program so far.
switches() { cat /proc/"$PROGRAM_PID"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
idle_wakeups() {  # seconds
  sleep 2
  local a b
  a=$(switches)
  sleep "$1"
  b=$(switches)
  awk -v n=$((b - a)) -v s="$1" 'BEGIN { printf "%.1f per second (%d in %d s)", n / s, n, s }'
}

echo "== idle before recording mode: $(idle_wakeups 10)"
e2e_enter_recording_mode
latencies=()
for ((i = 0; i < takes; i++)); do
  e2e_click 126 277                              # tile b
  sleep 1
  before=$(e2e_stream_lines)
  stop=$EPOCHREALTIME
  e2e_click 150 433                              # the banner: stops the take
  play=$(e2e_playback_after "$before") || e2e_fail "take $i was not played back"
  latencies+=("$(e2e_ms_between "$stop" "$play")")
  sleep 2.5                                       # let the playback end
done
printf '%s\n' "${latencies[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "== stopping click to playback over %d takes: median %d ms, min %d ms, max %d ms\n", NR, v[int((NR + 1) / 2)], v[1], v[NR] }'
e2e_keys_main Escape
echo "== idle after leaving recording mode: $(idle_wakeups 10)"
