#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up and memory, measured from outside on a real X server (Xvfb), for kids-abc against
# its floor (floor_window: a bare frameless Qt window of the same size that paints a red
# background and the start screen's texts in its faces, nothing else) and against KLettres, a
# peer from Debian a parent might use instead. The programs take turns, run after run, in one
# X server, so a changing load on the machine falls on all of them alike:
#   - time from process start to the first window mapped, and to that window painted whole,
#   - peak RSS 1.5 s after mapping, and wake-ups and CPU while idle (medians of 9 runs,
#     ratios to the floor),
#   - kids-abc's peak RSS after the learning screens, help and sorting board (no sound server:
#     the audio module loads, but plays nothing), and after every screen and window (the
#     screenshot tour's route: its cues played through a private sound server, the race won and
#     entered on the leaderboard, and a take in recording mode).
# Usage: bench/startup.sh [build-folder] [runs]   (installs klettres when root)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
runs=${2:-9}

if [ -z "${DISPLAY_FOR_BENCH:-}" ]; then
  if [ "$(id -u)" -eq 0 ] && ! command -v klettres >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends klettres >/dev/null </dev/null || true
  fi
  # The start-up figures come from one virtual X server of their own.
  DISPLAY_FOR_BENCH=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs"
  tour=$(mktemp -d)
  trap 'rm -rf "$tour"' EXIT
  echo "== kids-abc after every screen and window: $(bash tools/screenshot-tour.sh "$tour" "$build/program" |
    sed -n 's/.*\] peak RSS /peak RSS /p')"
  exit 0
fi

programs=("$build/bench/floor_window" "$build/program/kids-abc")
if command -v klettres >/dev/null; then programs+=("$(command -v klettres)"); fi
"$build/bench/window_probe" "$runs" 1500 "${programs[@]}" 2>/dev/null

# A shorter route, without the small windows: every learning screen with a tile clicked, the
# help index, the sorting board and a shuffle.
"$build/program/kids-abc" 2>/dev/null &
pid=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --pid "$pid" 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.05
done
eval "$(xdotool getwindowgeometry --shell "$win")"
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.15; }
for _ in 1 2 3 4 5 6; do click 431 23; click 176 277; done  # next screen, then a tile
click 507 23; click 347 23; click 479 68                      # help, sorting board, shuffle
sleep 0.3
echo "== kids-abc after the learning screens, help and sorting board: peak RSS $(awk '/VmHWM/ {printf "%.1f MiB", $2/1024}' /proc/$pid/status)"
kill "$pid"; wait "$pid" 2>/dev/null || true
