#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Captions and the card speak their own recordings of the item shown, whatever the voices.
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_click 96 36                            # EnglishWord at start: "Apple" under the capital "A"
e2e_expect_cue Alphabets/Word_A.wav
e2e_click 126 277                          # tile b on the small-letter board
e2e_expect_cue Alphabets/Basic_b.wav
e2e_click 96 36                            # EnglishWord, "Boat"
e2e_expect_cue Alphabets/Word_b.wav
e2e_click 232 37                           # ChineseWord, "船"
e2e_expect_cue Alphabets/Han_b.wav
e2e_click 435 160                          # LargeCaption, "b"
e2e_expect_cue Alphabets/Basic_b.wav
e2e_click 178 160                          # the card, Canvas
e2e_expect_cue Alphabets/Sentence_b.wav
e2e_click 178 160                          # the card again: the same file is read afresh
e2e_expect_cue Alphabets/Sentence_b.wav

e2e_toolbar 0                              # numbers
e2e_click 180 277                          # TileHotspot(2), 3
e2e_expect_cue Numbers/Han_3.wav
e2e_click 96 36                            # EnglishWord, "Three"
e2e_expect_cue Numbers/Basic_3.wav
e2e_click 178 160                          # the card
e2e_expect_cue Numbers/Sentence_3.wav
e2e_log "pass"
