#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up and memory, measured from outside on a real X server (Xvfb), for kids-abc and,
# by the same method in the same run, for peer programs from Debian a parent might use instead:
#   - time from process start to the first window mapped (median of 10),
#   - peak RSS half a second later, and wake-ups and CPU while idle,
#   - kids-abc's peak RSS after visiting every screen and the sorting board.
# Usage: bench/startup.sh [build-folder]   (installs the peers klettres and gcompris-qt when root)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
program=$(realpath "$build/program/kids-abc")
probe=$(realpath "$build/bench/window_probe")

if [ "$(id -u)" -eq 0 ] && ! command -v klettres >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends klettres gcompris-qt >/dev/null </dev/null || true
fi

measure() {  # name, command...
  local name=$1; shift
  echo "== $name"
  "$probe" 10 500 "$@" 2>/dev/null | tee "/tmp/startup-$name.txt"
}

visit_every_screen() {
  "$program" 2>/dev/null &
  local pid=$!
  local win=""
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$pid" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.05
  done
  eval "$(xdotool getwindowgeometry --shell "$win")"
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.15; }
  for _ in 1 2 3 4 5 6; do click 431 23; click 176 277; done  # next screen, then a tile
  click 507 23                                                  # help index
  click 347 23                                                  # sorting board
  click 479 68                                                  # shuffle
  sleep 0.3
  echo "== kids-abc after every screen: peak RSS $(awk '/VmHWM/ {printf "%.1f MiB", $2/1024}' /proc/$pid/status)"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

ratio() {  # peer name
  local peer=/tmp/startup-$1.txt ours=/tmp/startup-kids-abc.txt
  [ -s "$peer" ] || return 0
  awk -v name="$1" '
    FNR == 1 { file++ }
    /window mapped/ { map[file] = $4 }
    /peak RSS/ { rss[file] = $(NF-1) }
    END { printf "== %s / kids-abc: %.1fx the start-up time, %.1fx the memory\n", name, map[2] / map[1], rss[2] / rss[1] }' \
    "$ours" "$peer"
}

if [ -z "${DISPLAY_FOR_BENCH:-}" ]; then
  # Run the whole measurement inside one virtual X server.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env DISPLAY_FOR_BENCH=1 bash "$0" "$build"
fi
measure kids-abc "$program"
visit_every_screen
if command -v klettres >/dev/null; then measure klettres "$(command -v klettres)"; ratio klettres; fi
gcompris=$(command -v gcompris-qt || ls /usr/games/gcompris-qt 2>/dev/null || true)
if [ -n "$gcompris" ]; then measure gcompris-qt "$gcompris"; ratio gcompris-qt; fi
