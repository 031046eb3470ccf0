# SPDX-License-Identifier: MIT
# Helpers the end-to-end routes share: a copy of the program folder, a private X server, the
# program started in it, clicks and keys at window pixels, and what can be seen from outside
# (recordings opened in the media folder, screenshots, leaderboard files).
#
# A route sources this file, calls e2e_start, drives the window and checks with e2e_expect_*;
# any failed check calls e2e_fail, which saves a screenshot, prints its path and the last
# recordings heard, and exits 1. Everything is torn down on exit.
#
# Environment: KIDS_PROGRAM_DIR the built program folder (default build/default/program),
# E2E_ARTEFACTS where failure screenshots go, E2E_KEEP=1 keeps the temporary folder.

set -euo pipefail
export LC_ALL=C.UTF-8  # xdotool types, and awk and sed read, the Chinese texts as UTF-8

E2E_NAME=${E2E_NAME:-$(basename "${0%.sh}")}
E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_PROGRAM_DIR=${KIDS_PROGRAM_DIR:-$E2E_SOURCE_DIR/build/default/program}
E2E_ARTEFACTS=${E2E_ARTEFACTS:-${TMPDIR:-/tmp}/kids-e2e-artefacts}
E2E_SKIP=77  # CTest's SKIP_RETURN_CODE for a machine without the tools

# The main window's client area, in pixels.
E2E_MAIN_SIZE=612x455

E2E_WORK=
E2E_PROGRAM=         # the copied program folder, whose media folder is watched
E2E_XVFB_PID=
E2E_INOTIFY_PID=
E2E_STAMP_PID=
E2E_AUDIO_PID=       # the private sound server, when a route starts one
E2E_STREAMS_PID=     # the watcher of its streams
E2E_STREAM_STAMP_PID=
PROGRAM_PID=
PROGRAM_STATUS=
WIN= WX= WY=         # the main window and its top-left corner on the screen
DLG= DX= DY=         # the small window found last by e2e_wait_window
E2E_CUES_SEEN=0      # lines of the cue log already consumed
E2E_T0=$EPOCHREALTIME
CUE= CUE_TIME=       # the recording returned by e2e_next_cue, and when it was opened

# ---- set-up and tear-down -------------------------------------------------------------------

e2e_log() { printf '[%s +%5.2fs] %s\n' "$E2E_NAME" "$(e2e_since "$E2E_T0")" "$*"; }

# Seconds since a time taken from EPOCHREALTIME.
e2e_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'; }

e2e_require_tools() {
  local tool missing=()
  for tool in Xvfb xdotool xkbcomp import convert inotifywait iconv; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP [$E2E_NAME]: missing ${missing[*]} (tools/install-deps.sh installs them)" >&2
    exit $E2E_SKIP
  fi
  if [ ! -x "$E2E_PROGRAM_DIR/kids-abc" ] || [ ! -d "$E2E_PROGRAM_DIR/Alphabets" ]; then
    echo "FAIL [$E2E_NAME]: no built program with its media folder in $E2E_PROGRAM_DIR" >&2
    exit 1
  fi
}

# Polls `command...` every 50 ms until it succeeds or `timeout` seconds have passed.
e2e_poll() {
  local timeout=$1; shift
  local start=$EPOCHREALTIME
  until "$@"; do
    if awk -v a="$start" -v b="$EPOCHREALTIME" -v t="$timeout" 'BEGIN { exit !(b - a > t) }'; then
      return 1
    fi
    sleep 0.05
  done
}

# Starts a private X server, a watcher on the media folder of a copy of the program, and the
# program itself; waits for the main window and its first painting. `characters` (optional)
# are those the route will type that the keyboard layout lacks (e2e_bind_characters).
e2e_start() {
  local characters=${1:-}
  e2e_require_tools
  E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/kids-e2e-$E2E_NAME.XXXXXX")
  trap e2e_stop EXIT
  E2E_PROGRAM=$E2E_WORK/program
  # A copy, so that races never touch the build's leaderboards; hard links where possible,
  # but the leaderboards are always copies of their own.
  if ! cp -al "$E2E_PROGRAM_DIR" "$E2E_PROGRAM" 2>/dev/null; then
    rm -rf "$E2E_PROGRAM"
    cp -a "$E2E_PROGRAM_DIR" "$E2E_PROGRAM"
  fi
  mkdir "$E2E_WORK/original"  # the leaderboards as they were, to compare with later
  local board
  for board in "$E2E_PROGRAM_DIR"/game*.ini; do
    cp --remove-destination "$board" "$E2E_PROGRAM/"
    cp "$board" "$E2E_WORK/original/"
  done

  e2e_start_x
  [ -z "$characters" ] || e2e_bind_characters "$characters"
  mkdir -p -m 700 "$E2E_WORK/runtime" "$E2E_WORK/data" "$E2E_WORK/config"
  [ "${E2E_AUDIO:-0}" != 1 ] || e2e_start_audio
  e2e_start_watch
  e2e_start_program
}

# A private PulseAudio server for the program (its runtime folder, no system service): a null
# sink to play into and a 440 Hz sine source as the microphone. Routes without it have no
# audio server at all, so no microphone either.
E2E_SINE_HZ=440
e2e_start_audio() {
  if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "SKIP [$E2E_NAME]: missing pulseaudio or pactl (tools/install-deps.sh installs them)" >&2
    exit $E2E_SKIP
  fi
  HOME=$E2E_WORK XDG_RUNTIME_DIR="$E2E_WORK/runtime" XDG_CONFIG_HOME="$E2E_WORK/config" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L module-native-protocol-unix -L "module-null-sink sink_name=speaker" \
    -L "module-sine-source source_name=microphone frequency=$E2E_SINE_HZ rate=22050" \
    >"$E2E_WORK/pulseaudio.log" 2>&1 &
  E2E_AUDIO_PID=$!
  e2e_poll 15 e2e_pactl info || e2e_fail "the sound server did not start: $(tail -3 "$E2E_WORK/pulseaudio.log")"
  e2e_pactl set-default-source microphone
  e2e_pactl set-default-sink speaker
}

e2e_pactl() { XDG_RUNTIME_DIR="$E2E_WORK/runtime" HOME=$E2E_WORK pactl "$@" >/dev/null 2>&1; }

e2e_start_x() {
  # -displayfd lets the server pick a free display number and tell it when it is ready;
  # -noreset keeps it from resetting when its last client goes, as the program does in close.sh.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_poll 15 grep -qs '[0-9]' "$E2E_WORK/display" \
    || e2e_fail "the X server did not start: $(tail -3 "$E2E_WORK/xvfb.log")"
  export DISPLAY=":$(tr -dc 0-9 <"$E2E_WORK/display")"
  unset XAUTHORITY WAYLAND_DISPLAY
}

# Gives each character of `text` a spare key of its own (keycodes 250 and up) before the
# program starts. Otherwise xdotool remaps one key for each such character as it types, and a
# busy program that reads the keyboard map late takes the next character for this one.
e2e_bind_characters() {
  local text=$1 i hex lines=
  for ((i = 0; i < ${#text}; i++)); do
    hex=$(printf '%s' "${text:i:1}" | iconv -f UTF-8 -t UTF-32BE | od -An -tx1 | tr -d ' \n')
    lines+=$(printf '    key <I%d> { [ U%X ] };' $((250 + i)) $((16#$hex)))$'\n'
  done
  xkbcomp -xkb "$DISPLAY" "$E2E_WORK/keymap.xkb" 2>/dev/null || e2e_fail "cannot read the keyboard map"
  # The new keys go last in the symbols, where they win over any earlier ones.
  awk -v keys="$lines" '/^xkb_symbols/ { symbols = 1 } symbols && /^};/ { printf "%s", keys; symbols = 0 } { print }' \
    "$E2E_WORK/keymap.xkb" >"$E2E_WORK/keymap-typed.xkb"
  xkbcomp "$E2E_WORK/keymap-typed.xkb" "$DISPLAY" 2>/dev/null || e2e_fail "cannot set the keyboard map"
}

# Every recording the program opens, one line each: the time and the path.
e2e_stamp_lines() {
  local line
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

e2e_start_watch() {
  mkfifo "$E2E_WORK/events"
  : >"$E2E_WORK/cues.log"
  # The user data folder too: the parent's own recordings are kept there.
  inotifywait -m -r -e open --format '%w%f' \
    "$E2E_PROGRAM/Alphabets" "$E2E_PROGRAM/Numbers" "$E2E_PROGRAM/pinyin" "$E2E_WORK/data" \
    >"$E2E_WORK/events" 2>"$E2E_WORK/inotify.log" &
  E2E_INOTIFY_PID=$!
  e2e_stamp_lines <"$E2E_WORK/events" >>"$E2E_WORK/cues.log" &
  E2E_STAMP_PID=$!
  e2e_poll 15 grep -qs 'Watches established' "$E2E_WORK/inotify.log" \
    || e2e_fail "inotifywait did not start: $(tail -3 "$E2E_WORK/inotify.log")"
}

e2e_start_program() {
  # Whatever the program keeps per user stays in the temporary folder too.
  env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    XDG_DATA_HOME="$E2E_WORK/data" XDG_CONFIG_HOME="$E2E_WORK/config" \
    "$E2E_PROGRAM/kids-abc" >"$E2E_WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
  PROGRAM_STATUS=
  e2e_wait_window "$E2E_MAIN_SIZE" 20 || e2e_fail "the main window ($E2E_MAIN_SIZE) did not appear"
  WIN=$DLG WX=$DX WY=$DY
  e2e_poll 10 e2e_painted "$WIN" || e2e_fail "the main window was never painted"
  e2e_log "program $PROGRAM_PID on $DISPLAY, main window $WIN at $WX,$WY"
}

# True once a window shows more than a handful of colours.
e2e_painted() {
  local colours
  colours=$(import -window "$1" -format '%k' info:- 2>/dev/null) || return 1
  [ "${colours:-0}" -gt 16 ]
}

e2e_kill() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

e2e_stop() {
  local status=$?
  set +e
  if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then e2e_kill "$PROGRAM_PID"; fi
  e2e_kill "$E2E_INOTIFY_PID"
  e2e_kill "$E2E_STAMP_PID"
  e2e_kill "$E2E_XVFB_PID"
  e2e_kill "$E2E_STREAMS_PID"
  e2e_kill "$E2E_STREAM_STAMP_PID"
  e2e_kill "$E2E_AUDIO_PID"
  if [ -n "$E2E_WORK" ]; then
    if [ "${E2E_KEEP:-0}" = 1 ]; then echo "kept: $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
  fi
  exit "$status"
}

# ---- failing ---------------------------------------------------------------------------------

e2e_fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_XVFB_PID" ]; then
    mkdir -p "$E2E_ARTEFACTS"
    local shot=$E2E_ARTEFACTS/$E2E_NAME-failure.png
    if import -window root "$shot" 2>/dev/null; then echo "  screenshot: $shot" >&2; fi
  fi
  echo "  $(e2e_last_cues 6)" >&2
  if [ -n "$E2E_WORK" ] && [ -s "$E2E_WORK/program.log" ]; then
    echo "  program output (last lines):" >&2
    tail -5 "$E2E_WORK/program.log" | sed 's/^/    /' >&2
  fi
  exit 1
}

# A short description of the last recordings opened, with their times since the start.
e2e_last_cues() {
  local count=$1
  [ -n "$E2E_WORK" ] && [ -f "$E2E_WORK/cues.log" ] || { echo "no recordings watched"; return; }
  local lines
  lines=$(grep -v '/$' "$E2E_WORK/cues.log" | tail -n "$count" |
    awk -v t0="$E2E_T0" -v root="$E2E_PROGRAM/" \
      '{ p = $2; sub(root, "", p); printf "%s+%.2fs %s", (NR > 1 ? ", " : ""), $1 - t0, p }')
  if [ -z "$lines" ]; then echo "no recording was opened"; else echo "last recordings opened: $lines"; fi
}

# ---- the window ----------------------------------------------------------------------------

# Waits for a visible window of the program with the size WIDTHxHEIGHT, other than the window
# `except` if given; sets DLG, DX, DY.
e2e_wait_window() {
  local size=$1 timeout=${2:-10} except=${3:-}
  e2e_poll "$timeout" e2e_find_window "$size" "$except"
}

e2e_find_window() {
  local size=$1 except=${2:-} id WIDTH HEIGHT X Y
  kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "the program has ended while a window ($size) was awaited"
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$id" != "$except" ] || continue
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(WIDTH|HEIGHT|X|Y)=')"
    if [ "${WIDTH}x${HEIGHT}" = "$size" ]; then
      DLG=$id DX=$X DY=$Y
      return 0
    fi
  done
  return 1
}

# True while the window `id` is still shown.
e2e_window_shown() { xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -qx "$1"; }
e2e_window_gone() { ! e2e_window_shown "$1"; }

e2e_wait_gone() {
  local id=$1 what=$2
  e2e_poll "${3:-10}" e2e_window_gone "$id" || e2e_fail "$what did not close"
}

# Pointer actions at pixels of the main window (or of DLG with the _in variants).
# (No --sync: it waits for a movement that never comes when the pointer is already there; the
# server handles one client's requests in order anyway.)
e2e_move() { xdotool mousemove $((WX + $1)) $((WY + $2)); }
e2e_click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click 1; }
e2e_click_in() { xdotool mousemove $((DX + $1)) $((DY + $2)) click 1; }
# The pointer off every window, so that no tooltip or hover shows in a screenshot.
e2e_park() { xdotool mousemove 2 2; }

# Keys to whichever window has the focus (a modal window takes it when it opens).
e2e_keys() { xdotool key --delay "${E2E_KEY_DELAY:-40}" "$@"; }
# Keys to the main window.
e2e_keys_main() {
  timeout 5 xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  e2e_keys "$@"
}

# Toolbar buttons by their index in the catalogue (pixel centres of ToolbarButton(i)).
declare -A E2E_TOOLBAR_X=([0]=431 [1]=471 [2]=511 [3]=551 [4]=391 [5]=351)
e2e_toolbar() { e2e_click "${E2E_TOOLBAR_X[$1]}" 23; }

# ---- screenshots and pixels ------------------------------------------------------------------

# Without time stamps, so that a screen that has not changed gives the same file.
e2e_shot() { import -window "${2:-$WIN}" -strip -define png:exclude-chunks=date,time "$1"; }

# A fingerprint of a rectangle (pixels) of the main window, to tell when it has changed.
e2e_region_sum() {
  local x=$1 y=$2 w=$3 h=$4
  import -window "$WIN" -crop "${w}x${h}+${x}+${y}" +repage rgb:- 2>/dev/null | md5sum | cut -c1-32
}
e2e_region_differs() { [ "$(e2e_region_sum "$1" "$2" "$3" "$4")" != "$5" ]; }

# Waits until the rectangle no longer matches the fingerprint `before`.
e2e_expect_change() {
  local x=$1 y=$2 w=$3 h=$4 before=$5 what=$6
  e2e_poll "${7:-5}" e2e_region_differs "$x" "$y" "$w" "$h" "$before" || e2e_fail "$what: the screen did not change"
}

# The colour of one pixel of the main window as #RRGGBB.
e2e_pixel() {
  import -window "$WIN" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr a-f A-F
}
e2e_pixel_is() { [ "$(e2e_pixel "$1" "$2")" = "$3" ]; }

# ---- recordings heard ------------------------------------------------------------------------

# The next recording opened after those already consumed, within `timeout` seconds: sets CUE
# (relative to the media folder, as stored) and CUE_TIME. Folder listings are skipped: the
# program lists a folder when it looks for a name in another letter case.
e2e_next_cue() {
  local timeout=${1:-5} line
  e2e_poll "$timeout" e2e_cue_waiting || return 1
  while :; do
    E2E_CUES_SEEN=$((E2E_CUES_SEEN + 1))
    line=$(sed -n "${E2E_CUES_SEEN}p" "$E2E_WORK/cues.log")
    case $line in
      */) continue ;;
    esac
    [ ! -d "${line#* }" ] || continue  # a folder listed, seen from its parent's watch
    break
  done
  CUE_TIME=${line%% *}
  CUE=${line#* }
  CUE=${CUE#"$E2E_PROGRAM/"}
}

e2e_cue_waiting() {
  local line
  while IFS= read -r line; do
    case $line in */) continue ;; esac
    [ -d "${line#* }" ] || return 0
  done < <(tail -n +$((E2E_CUES_SEEN + 1)) "$E2E_WORK/cues.log")
  return 1
}

# Expects the next recording opened to be `name` (e.g. "Alphabets/Basic_b.wav"), compared
# without regard to letter case as the program finds its files.
#
# A route never expects one name twice in succession: the second would be taken for the first.
e2e_expect_cue() {
  local name=$1 timeout=${2:-5}
  e2e_next_cue "$timeout" || e2e_fail "expected the recording $name, but none was opened within ${timeout}s"
  [ "${CUE,,}" = "${name,,}" ] || e2e_fail "expected the recording $name, but $CUE was opened"
  e2e_log "heard $CUE"
}

# Expects no recording to be opened for `seconds`.
e2e_expect_silence() {
  local seconds=$1 what=$2
  if e2e_next_cue "$seconds"; then e2e_fail "$what: expected silence, but $CUE was opened"; fi
}

# Skips every recording opened so far.
e2e_forget_cues() {
  E2E_CUES_SEEN=$(wc -l <"$E2E_WORK/cues.log")
}

# ---- the end of the program ------------------------------------------------------------------

# Waits for the program to end and sets PROGRAM_STATUS.
e2e_wait_exit() {
  local timeout=${1:-10}
  e2e_poll "$timeout" e2e_program_ended || e2e_fail "the program did not end within ${timeout}s"
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  PROGRAM_PID=
}
# Ended: gone, or a zombie waiting for us (the state after the name in /proc/<pid>/stat).
e2e_program_ended() {
  local stat
  stat=$(cat "/proc/$PROGRAM_PID/stat" 2>/dev/null) || return 0
  [ "$(sed 's/.*) //' <<<"$stat" | cut -c1)" = Z ]
}

# ---- leaderboard files -----------------------------------------------------------------------

# A leaderboard file of the copy as UTF-8 text without CR; with "original", as it was at start.
e2e_board_text() {
  local folder=$E2E_PROGRAM
  [ "${2:-}" = original ] && folder=$E2E_WORK/original
  iconv -f GBK -t UTF-8 "$folder/$1" | tr -d '\r'
}

# ---- the parent's own voice ------------------------------------------------------------------

# The recording banner, over the bottom row of flowers (pixels of the main window).
E2E_BANNER=(4 413 604 40)

# Options, then "录我的声音"; E2E_BANNER_BEFORE is what the banner's place showed before.
e2e_press_record_my_voice() {
  local options
  e2e_park
  E2E_BANNER_BEFORE=$(e2e_region_sum "${E2E_BANNER[@]}")
  e2e_toolbar 1                                 # "选项"
  e2e_wait_window 340x369 || e2e_fail "the options window did not open"
  options=$DLG
  e2e_click_in 84 334                           # "录我的声音"
  e2e_wait_gone "$options" "the options window after 录我的声音"
}

# Options, "录我的声音", and the banner shows.
e2e_enter_recording_mode() {
  e2e_press_record_my_voice
  e2e_expect_change "${E2E_BANNER[@]}" "$E2E_BANNER_BEFORE" "the recording banner"
}

# Every stream the private sound server opens or closes, one line each with its time.
e2e_watch_streams() {
  : >"$E2E_WORK/streams.log"
  mkfifo "$E2E_WORK/stream-events"
  # Through a named pipe, so that both ends are processes of their own to end with the route.
  XDG_RUNTIME_DIR="$E2E_WORK/runtime" HOME=$E2E_WORK pactl subscribe >"$E2E_WORK/stream-events" 2>/dev/null &
  E2E_STREAMS_PID=$!
  e2e_stamp_lines <"$E2E_WORK/stream-events" >>"$E2E_WORK/streams.log" &
  E2E_STREAM_STAMP_PID=$!
}
e2e_stream_lines() { wc -l <"$E2E_WORK/streams.log"; }

# The time of the first playback stream opened after line `from` of the stream log, within
# `timeout` seconds; nothing (and status 1) when none is.
e2e_playback_after() {
  local from=$1 timeout=${2:-5}
  e2e_poll "$timeout" grep -q "'new' on sink-input" <(tail -n +$((from + 1)) "$E2E_WORK/streams.log") || return 1
  tail -n +$((from + 1)) "$E2E_WORK/streams.log" | grep -m1 "'new' on sink-input" | cut -d' ' -f1
}

# Milliseconds between two times taken from EPOCHREALTIME.
e2e_ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }
