#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A whole typing race on the small-letter screen: the typing-start window, A to Z with one
# wrong key, the name typed in the name-entry window, the leaderboard window, and the new
# first line of game3.ini in GBK, everything below moved down one rank.
source "$(dirname "$0")/lib.sh"
e2e_start "小明"                                 # the name typed below

e2e_toolbar 4                                   # "打字母比赛"
e2e_wait_window 420x250 || e2e_fail "the typing-start window did not open"
start_window=$DLG
e2e_keys Return
e2e_wait_gone "$start_window" "the typing-start window after Enter"

# The clock counts whole seconds: a race of about two seconds keeps the time above 0.
E2E_KEY_DELAY=80 e2e_keys_main a b c x d e f g h i j k l m n o p q r s t u v w x y z
for letter in {a..z}; do e2e_expect_cue "Alphabets/Basic_$letter.wav"; done

e2e_wait_window 340x149 || e2e_fail "the name-entry window did not open after Z"
e2e_click_in 128 88                             # the name box: editable from now on
e2e_keys ctrl+a
xdotool type --delay 60 "小明"
e2e_keys Return
e2e_wait_window 340x369 || e2e_fail "the leaderboard window did not open after the name"
board_window=$DLG

# The leaderboard window writes the file when it opens.
expected() {
  echo "[key]"
  echo "第1名 小明 TIME秒"
  e2e_board_text game3.ini original | sed -n '2,9p' |
    awk '{ sub(/^第[0-9]名/, "第" NR + 1 "名"); print }'
  echo ""
}
check_board() {
  local text time
  text=$(e2e_board_text game3.ini) || return 1
  time=$(sed -n '2s/^第1名 小明 \([0-9]*\)秒$/\1/p' <<<"$text")
  [ -n "$time" ] && [ "$text" = "$(expected | sed "s/TIME/$time/")" ]
}
e2e_poll 5 check_board || e2e_fail "game3.ini does not hold the new first line:
$(e2e_board_text game3.ini 2>&1 || true)"
time=$(e2e_board_text game3.ini | sed -n '2s/^第1名 小明 \([0-9]*\)秒$/\1/p')
[ "$time" -ge 1 ] && [ "$time" -le 30 ] || e2e_fail "the race took ${time} s by the clock"
[ "$(grep -c $'\r$' "$E2E_PROGRAM/game3.ini")" = 11 ] || e2e_fail "game3.ini has not eleven CR LF lines"
e2e_log "game3.ini: 第1名 小明 ${time}秒"

e2e_keys Return
e2e_wait_gone "$board_window" "the leaderboard window after Enter"
e2e_log "pass"
