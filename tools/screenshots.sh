#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built program under a virtual X server and captures its screens as PNG files:
# the start screen, each screen the toolbar's "切换内容" button steps to, the help page with a
# topic, the sorting board, the options and leaderboard windows and the typing race.
# Usage: tools/screenshots.sh <out-folder> [program]
set -euo pipefail

# The part that runs inside the virtual display.
inside() {
  local program=$1 out=$2
  "$program" &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  local window
  window=$(xdotool search --sync --onlyvisible --class kids-abc | head -1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window
  shot() { import -window root -crop "612x455+${X}+${Y}" +repage "$out/$1.png"; }
  click() {  # a click at window pixels, then time to repaint
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.6
  }
  shot 01-start
  # Toolbar button 0 steps through the learning screens; move off it so no tooltip shows.
  local names=(02-numbers 03-capitals 04-pairs 05-finals 06-initials 07-small-letters)
  for name in "${names[@]}"; do
    click 431 23
    xdotool mousemove $((X + 200)) $((Y + 160))
    sleep 0.3
    shot "$name"
  done
  click 511 23   # help
  shot 08-help
  xdotool mousemove $((X + 181)) $((Y + 297)); sleep 0.5
  shot 09-help-topic-lit
  click 181 297  # the first topic's page
  xdotool mousemove $((X + 300)) $((Y + 300)); sleep 0.3
  shot 10-help-page
  xdotool mousemove $((X + 528)) $((Y + 72)); sleep 0.5
  shot 11-help-back-lit
  click 528 72   # back to the index
  click 351 23   # sorting competition
  shot 12-sorting
  # The small windows open centred over the main window, so its rectangle shows them whole.
  click 471 23   # options
  shot 13-options
  click 216 327  # its first leaderboard button
  shot 14-leaderboard
  xdotool key Return; sleep 0.4
  xdotool key Escape; sleep 0.4
  click 431 23; click 431 23   # on to the small letters, where the typing race may start
  click 391 23   # typing race: the start window
  shot 15-typing-start
  xdotool mousemove $((X + 312)) $((Y + 315)); sleep 0.5
  shot 16-typing-start-lit
  click 312 315  # start
  xdotool key a; sleep 0.3
  shot 17-typing-race
}
program_pid=
if [ "${1:-}" = --inside ]; then
  inside "$2" "$3"
  exit 0
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 <out-folder> [program]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
program=${2:-$here/build/default/program/kids-abc}
if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (tools/build.sh)" >&2
  exit 1
fi

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$program" "$out"
ls "$out"
