#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drawing: a flower picks its colour, and a stroke across the card leaves a line of that
# colour and pen width on it, without a word spoken.
source "$(dirname "$0")/lib.sh"
e2e_start

blue='#0000FF'
y=160                                        # the card spans pixels 48..307 × 75..249
for x in 100 160 220; do
  ! e2e_pixel_is "$x" "$y" "$blue" || e2e_fail "the card is blue at $x,$y before any stroke"
done

e2e_click 24 432                             # PaletteFlower(9), "000000255"
e2e_move 100 "$y"
xdotool mousedown 1
for x in $(seq 105 5 220); do e2e_move "$x" "$y"; done
xdotool mouseup 1

for x in 100 160 220; do
  e2e_poll 5 e2e_pixel_is "$x" "$y" "$blue" \
    || e2e_fail "the stroke is not blue at $x,$y: $(e2e_pixel "$x" "$y")"
done
# The start-up pen is 10 pixels wide: solid 3 pixels above and below the line, not 9 away.
e2e_pixel_is 160 $((y - 3)) "$blue" && e2e_pixel_is 160 $((y + 3)) "$blue" \
  || e2e_fail "the stroke is thinner than the pen"
! e2e_pixel_is 160 $((y - 9)) "$blue" || e2e_fail "the stroke is wider than the pen"
e2e_expect_silence 1 "a stroke on the card"
e2e_log "pass"
