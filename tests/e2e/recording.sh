#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A parent's own voice, with a private sound server whose microphone is a 440 Hz sine: recorded
# for a tile from the options window's "录我的声音", kept in the user data folder, played by the
# next click and after a restart, and given back by a right click in recording mode; a take whose
# microphone goes away ends there and is kept.
source "$(dirname "$0")/lib.sh"
E2E_AUDIO=1 e2e_start

VOICE=$E2E_WORK/data/kids-abc/voices/Alphabets/Basic_b.wav
TILE_B=(126 277)
BANNER_TEXT=(150 433)
e2e_watch_streams

# The next open of the parent's recording after those consumed (temporary files of the
# atomic write are skipped).
expect_voice_heard() {
  e2e_poll "${1:-5}" grep -q "^[0-9.]* $VOICE\$" <(tail -n +$((E2E_CUES_SEEN + 1)) "$E2E_WORK/cues.log") \
    || e2e_fail "the parent's recording was not played: $(e2e_last_cues 4)"
  e2e_forget_cues
  e2e_log "heard ${VOICE#"$E2E_WORK/"}"
}

e2e_enter_recording_mode
e2e_shot "$E2E_WORK/banner.png"
e2e_click "${TILE_B[@]}"
sleep 1.0                                       # the sine plays into the microphone
e2e_shot "$E2E_WORK/taking.png"
e2e_forget_cues
streams_before=$(e2e_stream_lines)
stop_time=$EPOCHREALTIME
e2e_click "${BANNER_TEXT[@]}"                   # the next click ends the take
e2e_poll 5 test -s "$VOICE" || e2e_fail "no recording was kept in the data folder"
expect_voice_heard
play_time=$(e2e_playback_after "$streams_before") || e2e_fail "nothing was played back after the take"
e2e_log "from the stopping click to playback: $(e2e_ms_between "$stop_time" "$play_time") ms"

# The kept take holds the microphone's tone.
frequency=$(sox "$VOICE" -n stat 2>&1 | awk '/Rough   frequency/ { print $3 }')
seconds=$(sox "$VOICE" -n stat 2>&1 | awk '/Length \(seconds\)/ { print $3 }')
e2e_log "kept ${seconds}s at about ${frequency} Hz"
awk -v f="$frequency" -v hz="$E2E_SINE_HZ" 'BEGIN { exit !(f > hz * 0.95 && f < hz * 1.05) }' \
  || e2e_fail "the kept recording is at ${frequency} Hz, not ${E2E_SINE_HZ} Hz"
awk -v s="$seconds" 'BEGIN { exit !(s > 0.5 && s < 4.5) }' || e2e_fail "the kept recording lasts ${seconds}s"

e2e_keys_main Escape                            # out of recording mode
e2e_click "${TILE_B[@]}"
expect_voice_heard

# Kept across a restart.
kill "$PROGRAM_PID" && wait "$PROGRAM_PID" 2>/dev/null || true
e2e_start_program
e2e_forget_cues
e2e_click "${TILE_B[@]}"
expect_voice_heard

# A right click in recording mode gives the prepared recording back.
e2e_enter_recording_mode
e2e_forget_cues
xdotool mousemove $((WX + TILE_B[0])) $((WY + TILE_B[1])) click 3
e2e_expect_cue Alphabets/Basic_b.wav
[ ! -e "$VOICE" ] || e2e_fail "the parent's recording is still there after a right click"

# The microphone goes away in the middle of a take: the take ends as if stopped, long before
# the ten seconds are up.
e2e_click 178 277                               # tile c
sleep 1.0
e2e_pactl unload-module module-sine-source || e2e_fail "the microphone could not be taken away"
e2e_poll 5 test -s "$E2E_WORK/data/kids-abc/voices/Alphabets/Basic_c.wav" \
  || e2e_fail "the take did not end when its microphone went away"
e2e_log "pass"
