#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshot tour: starts the built program in a private X server (on a copy of its folder)
# and writes a PNG of every screen and window into <out-folder>: the start screen (main.png),
# each learning screen with an item shown, a drawing, the help index and a page, the sorting
# board after a shuffle, the typing race with its start window, the name-entry and leaderboard
# windows after the race, the options window, the message box and recording mode during a take
# (the program's microphone is a private sound server's sine tone).
# Usage: tools/screenshot-tour.sh <out-folder> [program-folder]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 <out-folder> [program-folder]" >&2
  exit 2
fi
out=$(mkdir -p "$1" && cd "$1" && pwd)
[ -z "${2:-}" ] || export KIDS_PROGRAM_DIR=$(cd "$2" && pwd)
E2E_NAME=screenshot-tour
source "$(dirname "$0")/../tests/e2e/lib.sh"

# True when the program shows no window but the main one (a tooltip has gone, say).
only_main_window() { [ "$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null)" = "$WIN" ]; }
# True when a window looks the same twice in a row.
steady() {
  local a b
  a=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
  sleep 0.1
  b=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
  [ "$a" = "$b" ]
}
# A screenshot of the main window, with the pointer off it; or of the small window DLG.
shot() {
  e2e_park
  e2e_poll 3 only_main_window || true
  e2e_poll 2 steady "$WIN" || true  # a running clock never stands still
  e2e_shot "$out/$1.png"
  e2e_log "$1.png"
}
shot_window() {
  e2e_poll 2 steady "$DLG" || true
  e2e_shot "$out/$1.png" "$DLG"
  e2e_log "$1.png"
}
# A free-hand stroke through the given points (pixels of the main window).
stroke() {
  e2e_move "$1" "$2"
  xdotool mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    e2e_move "$1" "$2"
    shift 2
  done
  xdotool mouseup 1
}

E2E_AUDIO=1 e2e_start "小明"                                # the winner's name typed below
shot main

# The six learning screens, each with an item shown.
e2e_click 178 277; e2e_expect_cue Alphabets/Basic_c.wav; shot 01-small-letters
e2e_toolbar 0
e2e_click 380 277; e2e_expect_cue Numbers/Han_7.wav; shot 02-numbers
e2e_click 532 324; e2e_expect_cue Numbers/Han_20.wav; shot 03-numbers-sum  # the widest sum
e2e_toolbar 0
e2e_click 76 324; e2e_expect_cue Alphabets/Basic_K.wav; shot 04-capital-letters
e2e_toolbar 0
e2e_click 180 324; e2e_expect_cue Alphabets/Basic_M.wav; shot 05-letter-pairs
e2e_toolbar 0
e2e_click 229 327; e2e_expect_cue pinyin/ue1.wav; shot 06-pinyin-finals
e2e_toolbar 0
e2e_click 276 327; e2e_expect_cue pinyin/zh1.wav; shot 07-pinyin-initials

# Drawing on the small-letter screen: three flowers, three strokes, the letter recoloured.
e2e_toolbar 0
e2e_click 436 324; e2e_expect_cue Alphabets/Basic_r.wav
e2e_click 24 96                                   # red
stroke 70 110 100 95 130 110 160 95 190 110 220 95 250 110 280 95
e2e_click 24 432                                  # blue
stroke 70 200 120 180 170 200 220 180 280 200
e2e_click 24 208                                  # green
stroke 175 130 175 160 175 190
xdotool mousemove $((WX + 435)) $((WY + 160)) mousedown 1 mouseup 1   # LargeCaption in the pen colour
e2e_expect_cue Alphabets/Basic_R.wav              # and, clicked, it says its letter again
shot 08-drawing

# Help: the index, a topic lit under the pointer, its page.
e2e_toolbar 2
shot 09-help-index
e2e_move 180 296
e2e_poll 3 only_main_window || true
e2e_shot "$out/10-help-topic-lit.png"
e2e_log "10-help-topic-lit.png"
e2e_click 180 296
shot 11-help-page

# The sorting board after a shuffle, its clock running.
e2e_toolbar 5
e2e_click 484 68; e2e_expect_cue Numbers/Han_1.wav
sleep 1
shot 12-sorting-shuffled

# The typing race: start window, the race running, then name entry and leaderboard.
e2e_toolbar 0                                     # initials (the sorting board counts as finals)
e2e_toolbar 0                                     # small letters
e2e_toolbar 4
e2e_wait_window 420x250 || e2e_fail "the typing-start window did not open"
shot_window 13-typing-start
e2e_keys Return
e2e_wait_gone "$DLG" "the typing-start window"
e2e_keys_main a b c
sleep 1.2                                         # the clock's first tick
e2e_keys_main d
shot 14-typing-race
e2e_keys_main e f g h i j k l m n o p q r s t u v w x y z
e2e_wait_window 340x149 || e2e_fail "the name-entry window did not open"
e2e_click_in 128 88
e2e_keys ctrl+a
xdotool type --delay 60 "小明"
shot_window 15-name-entry
e2e_keys Return
e2e_wait_window 340x369 || e2e_fail "the leaderboard window did not open"
shot_window 16-leaderboard
e2e_keys Return
e2e_wait_gone "$DLG" "the leaderboard window"

# The options window.
e2e_toolbar 1
e2e_wait_window 340x369 || e2e_fail "the options window did not open"
shot_window 17-options
e2e_click_in 316 19
e2e_wait_gone "$DLG" "the options window"

# The message box of the typing race on the number screen.
e2e_toolbar 0                                     # numbers
before=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" | sort)
e2e_toolbar 4
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    grep -qx "$id" <<<"$before" || { DLG=$id; return 0; }
  done
  return 1
}
e2e_poll 10 other_window || e2e_fail "no message box on the number screen"
shot_window 18-message-box
e2e_keys Return
e2e_wait_gone "$DLG" "the message box"

# Recording mode during a take; Esc drops the take and leaves.
e2e_enter_recording_mode
e2e_click 126 277                                 # tile b
sleep 1.2
e2e_park
e2e_shot "$out/19-recording.png"
e2e_keys_main Escape

# The most memory the program held on the whole route (bench/startup.sh reads this line).
e2e_log "peak RSS $(awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$PROGRAM_PID/status")"
e2e_toolbar 3
e2e_wait_exit 10
ls "$out"
