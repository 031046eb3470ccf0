#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sorting board: the shuffle deals the tiles, names the first target and starts the clock;
# its leaderboard button shows the number-sorting leaderboard and leaves the file as it was.
source "$(dirname "$0")/lib.sh"
e2e_start

board() { e2e_region_sum 48 46 518 362; }    # RaceBoard
before=$(board)
e2e_toolbar 5                                 # "字母数字排序比赛"
e2e_expect_change 48 46 518 362 "$before" "the sorting board after its toolbar button"

tiles=$(e2e_region_sum 100 130 420 240)
e2e_click 484 68                              # ShuffleButton, shuffle and start
e2e_expect_cue Numbers/Han_1.wav
e2e_expect_change 100 130 420 240 "$tiles" "the tiles after the shuffle"
clock=$(e2e_region_sum 48 8 137 33)           # SortingClockDisplay
e2e_expect_change 48 8 137 33 "$clock" "the race clock after the shuffle" 3

e2e_click 521 75                              # RaceLeaderboardButton
e2e_wait_window 340x369 || e2e_fail "the leaderboard window did not open from the sorting board"
e2e_keys Return
e2e_wait_gone "$DLG" "the leaderboard window after Enter"
cmp -s "$E2E_PROGRAM/game1.ini" "$E2E_WORK/original/game1.ini" || e2e_fail "looking at the leaderboard changed game1.ini"
e2e_log "pass"
