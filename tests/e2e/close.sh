#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The toolbar's cross ends the program with status 0: from the start screen, and in the middle
# of a typing race.
source "$(dirname "$0")/lib.sh"

expect_clean_exit() {
  e2e_toolbar 3                                 # "关闭"
  e2e_wait_exit 10
  [ "$PROGRAM_STATUS" = 0 ] || e2e_fail "$1: the program ended with status $PROGRAM_STATUS"
  e2e_log "$1: ended with status 0"
}

e2e_start
expect_clean_exit "from the start screen"

e2e_start_program
e2e_toolbar 4
e2e_wait_window 420x250 || e2e_fail "the typing-start window did not open"
e2e_keys Return
e2e_wait_gone "$DLG" "the typing-start window after Enter"
e2e_keys_main a b
e2e_expect_cue Alphabets/Basic_a.wav
e2e_expect_cue Alphabets/Basic_b.wav
expect_clean_exit "during a typing race"
e2e_log "pass"
