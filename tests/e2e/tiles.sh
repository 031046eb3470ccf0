#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A tile on every learning screen speaks its own recording; button "切换内容" steps through the
# six screens and back to the small letters, changing the board each time. The audio back end
# loads with the first recording played, not before.
source "$(dirname "$0")/lib.sh"
e2e_start

loaded() { grep -q -e "$1" "/proc/$PROGRAM_PID/maps"; }
for library in kids-audio libpulse; do
  ! loaded "$library" || e2e_fail "$library is loaded before the first sound"
done

board() { e2e_region_sum 47 250 518 159; }  # the board area under the card

# Screen, then a tile on it (pixel centre) and the recording it asks for.
screens=(
  "small letters|126 277|Alphabets/Basic_b.wav"    # TileHotspot(1), b
  "numbers|180 324|Numbers/Han_13.wav"             # TileHotspot(12), 13, read in Chinese
  "capital letters|178 277|Alphabets/Basic_C.wav"  # TileHotspot(2), C
  "letter pairs|228 277|Alphabets/Basic_D.wav"     # TileHotspot(3), Dd
  "pinyin finals|128 276|pinyin/o1.wav"            # FinalHotspot(1), o
  "pinyin initials|124 276|pinyin/p1.wav"          # InitialHotspot(1), p
  "small letters again|75 277|Alphabets/Basic_a.wav"  # TileHotspot(0), a
)
for i in "${!screens[@]}"; do
  IFS='|' read -r name tile cue <<<"${screens[$i]}"
  if [ "$i" -gt 0 ]; then
    before=$(board)
    e2e_toolbar 0
    e2e_expect_change 47 250 518 159 "$before" "button 切换内容 to the $name screen"
  fi
  e2e_log "$name: tile at $tile"
  e2e_click $tile
  e2e_expect_cue "$cue"
  loaded kids-audio || e2e_fail "the audio back end is not loaded after a recording was played"
done
e2e_log "pass"
