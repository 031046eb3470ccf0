#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without any sound server there is no microphone: "录我的声音" says "没有找到麦克风" and the main
# window stays as it was, out of recording mode.
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_press_record_my_voice
# The note is titled "提示" (a desktop may add the program's name).
note_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [[ $(xdotool getwindowname "$id" 2>/dev/null) == 提示* ]] && NOTE=$id && return 0
  done
  return 1
}
e2e_poll 10 note_shown || e2e_fail "no note titled 提示 appeared"
timeout 5 xdotool windowfocus --sync "$NOTE" 2>/dev/null || true
e2e_keys Return
e2e_wait_gone "$NOTE" "the note after Enter"
e2e_park
[ "$(e2e_region_sum "${E2E_BANNER[@]}")" = "$E2E_BANNER_BEFORE" ] || e2e_fail "recording mode started without a microphone"
e2e_click 126 277                               # tile b plays as always
e2e_expect_cue Alphabets/Basic_b.wav
e2e_log "pass"
