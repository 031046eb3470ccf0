#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pinyin charts: a cell speaks its sound and writes its example above the card; a click on that
# caption speaks the example (finals: the numbered recording, initials: the bare initial).
source "$(dirname "$0")/lib.sh"
e2e_start

caption() { e2e_region_sum 8 16 281 41; }  # PinyinExample

for _ in 1 2 3 4; do e2e_toolbar 0; done  # small letters → numbers → capitals → pairs → finals
before=$(caption)
e2e_click 229 327                          # FinalHotspot(13), "ue1 qǜe 雀 4"
e2e_expect_cue pinyin/ue1.wav
e2e_expect_change 8 16 281 41 "$before" "the finals caption after a click on ue"
e2e_click 148 36                           # PinyinExample
e2e_expect_cue pinyin/14.wav

e2e_toolbar 0                              # initials
before=$(caption)
e2e_click 276 327                          # InitialHotspot(14), "zh 智 zhì 4"
e2e_expect_cue pinyin/zh1.wav
e2e_expect_change 8 16 281 41 "$before" "the initials caption after a click on zh"
e2e_click 148 36
e2e_expect_cue pinyin/zh.wav
e2e_log "pass"
