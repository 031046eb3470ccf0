#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options window: new voices chosen and confirmed with OK are what the next tiles say; a
# leaderboard looked at from there is shown and its file left as it was; the pen's bound is
# told in a message box titled exactly "提示".
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_toolbar 1                                   # "选项"
e2e_wait_window 340x369 || e2e_fail "the options window did not open"
options=$DLG
e2e_click_in 80 84                              # numbers in English, "英语朗读"
e2e_click_in 200 140                            # letters as English words, "朗读英语单词"
e2e_click_in 277 334                            # OK
e2e_wait_gone "$options" "the options window after OK"

e2e_click 178 277                               # tile c
e2e_expect_cue Alphabets/Word_c.wav
e2e_toolbar 0                                   # numbers
e2e_click 180 324                               # TileHotspot(12), 13
e2e_expect_cue Numbers/Basic_13.wav

e2e_toolbar 1
e2e_wait_window 340x369 || e2e_fail "the options window did not open again"
options=$DLG ox=$DX oy=$DY
e2e_click_in 80 284                             # the typing leaderboard, "敲字母"
e2e_wait_window 340x369 10 "$options" || e2e_fail "the typing leaderboard did not open over the options"
e2e_keys Return
e2e_wait_gone "$DLG" "the leaderboard window after Enter"
e2e_window_shown "$options" || e2e_fail "the options window closed with the leaderboard"
cmp -s "$E2E_PROGRAM/game3.ini" "$E2E_WORK/original/game3.ini" || e2e_fail "looking at the leaderboard changed game3.ini"
DLG=$options DX=$ox DY=$oy
[ "$(xdotool getwindowname "$WIN")" = "字母拼音乐园" ] || e2e_fail "the main window is titled '$(xdotool getwindowname "$WIN")'"
for _ in 1 2 3 4 5 6; do e2e_click_in 168 228; done  # "变粗" from 10 to 15, and once more
message_box() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$id" = "$WIN" ] || [ "$id" = "$options" ] || { MESSAGE=$id; return 0; }
  done
  return 1
}
e2e_poll 10 message_box || e2e_fail "no message box at the widest pen"
title=$(xdotool getwindowname "$MESSAGE")
[ "$title" = "提示" ] || e2e_fail "the message box is titled '$title'"
e2e_keys Return
e2e_wait_gone "$MESSAGE" "the message box after Enter"
e2e_click_in 316 19                             # the cross
e2e_wait_gone "$options" "the options window after its cross"
e2e_log "pass"
