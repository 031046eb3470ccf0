#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Automatic presentation: the lit "自动" button appears under the pointer and, clicked, shows
# a, b, c … one every 1.5 s with their recordings; the lit "停止" ends it.
source "$(dirname "$0")/lib.sh"
e2e_start

lit_auto() { e2e_region_sum 371 50 62 24; }  # PresentationButton(1)
before=$(lit_auto)
e2e_move 400 61                               # over PresentationSensor(1)
e2e_expect_change 371 50 62 24 "$before" "the lit 自动 button under the pointer"
e2e_click 400 61                              # now on PresentationButton(1)
clicked=$EPOCHREALTIME

# Intervals are checked with room for a busy machine; a tick never comes at once.
previous=$clicked
for letter in a b c d; do
  e2e_expect_cue "Alphabets/Basic_$letter.wav" 4
  gap=$(awk -v a="$previous" -v b="$CUE_TIME" 'BEGIN { printf "%.2f", b - a }')
  e2e_log "after ${gap}s"
  awk -v g="$gap" 'BEGIN { exit !(g >= 1.0 && g <= 2.6) }' \
    || e2e_fail "the cue of $letter came ${gap}s after the one before, not about 1.5 s"
  previous=$CUE_TIME
done

e2e_move 336 61                               # over PresentationSensor(0): the lit 停止
e2e_click 336 61
sleep 0.2                                     # a tick may have been under way
e2e_forget_cues
e2e_expect_silence 3.2 "after 停止"
e2e_log "pass"
