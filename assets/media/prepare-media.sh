#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fills a media folder: every recording of texts.tsv, English spoken by Festival's HTS voice,
# Mandarin by espeak-ng, all at one loudness; and the three leaderboard files where none
# exists yet. Needs bash, coreutils, xargs, festival (with festvox-us-slt-hts), espeak-ng, sox.
#
#   prepare-media.sh <media-folder>
#
# Each recording keeps a hidden stamp beside it (".Basic_A.wav.key"): a hash of its voice, its
# text and the settings below. A recording is made again exactly when that hash changes or the
# file is missing, so touching this script or another row of the table remakes nothing.
# Recordings are written under temporary names and renamed when complete. A leaderboard file
# is never overwritten: it holds the children's results.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
table=$here/texts.tsv
folders=(Alphabets Numbers pinyin)
leaderboards=(game1.ini game2.ini game3.ini)

# How each voice speaks. A change here remakes that voice's recordings, and only those.
# English: the HTS engine's speech rate (-r, below 1 is slower) and its postfilter (-b, which
# sharpens the formants so consonants stay clear). Sentences are read slower than the voice's
# own pace (about 145 instead of 190 words a minute) so that their words stay apart; a single
# word, letter or number keeps the voice's pace, at which it is understood best (README).
export english_voice=cmu_us_slt_arctic_hts
export english_word_engine='("-r" 1.0) ("-b" 0.4)'
export english_sentence_engine='("-r" 0.75) ("-b" 0.4)'
# Mandarin: words per minute (single syllables need time to be heard) and espeak-ng's own
# amplitude, lowered as some syllables clip at its default.
export mandarin_voice=cmn-latn-pinyin
export mandarin_engine='-s 110 -a 60'
# After synthesis: 16-bit mono PCM, trailing silence cut, every recording brought to one RMS
# level (dBFS) so that no voice or screen is louder than another; peaks stay below -1 dBFS.
# At -26 dBFS every recording reaches the level with its peaks to spare (at -20, the sharpest
# syllables had to be held down and came out quieter). A parent's own takes are levelled to
# the same RMS (src/sound/take_level.h).
export loudness=-26
export processing="pcm16 mono; trim end 100 ms after -55 dB; rms $loudness dBFS; peak -1 dBFS"

fail() {
  echo "prepare-media: $*" >&2
  exit 1
}
export -f fail

[[ $# -eq 1 && -n $1 ]] || fail "usage: prepare-media.sh <media-folder>"
media=$1
for tool in sox sha1sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian package ${tool/sha1sum/coreutils})"
done

# The engine settings for one text of one voice.
engine_for() {
  local voice=$1 text=$2
  if [[ $voice == "$mandarin_voice" ]]; then
    echo "$mandarin_engine"
  elif [[ $text == *" "* ]]; then
    echo "$english_sentence_engine"
  else
    echo "$english_word_engine"
  fi
}
export -f engine_for

# The stamp a recording must carry: its voice, its text and how they are made.
recording_key() {
  printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$(engine_for "$1" "$2")" "$processing" | sha1sum | cut -d' ' -f1
}

# Speaks one text into one WAV file, then writes its stamp. Every file is written under a
# temporary name and renamed when complete, so an interrupted run leaves no half recording.
speak() {
  local out=$1 voice=$2 text=$3 key=$4
  local dir=${out%/*} base=${out##*/}
  tmp=$dir/.$base.$$.tmp  # global: the exit trap runs after this function has returned
  trap 'rm -f "$tmp".*' EXIT
  if [[ $voice == "$english_voice" ]]; then
    festival --batch "(voice_$english_voice)" \
      "(set! hts_engine_params (append hts_engine_params '($(engine_for "$voice" "$text"))))" \
      "(utt.save.wave (utt.synth (Utterance Text \"$text\")) \"$tmp.raw.wav\" 'riff)" ||
      fail "festival could not speak '$text' for $out"
  else
    # shellcheck disable=SC2086  # the engine settings are several options
    espeak-ng -v "$voice" $mandarin_engine -w "$tmp.raw.wav" "$text" ||
      fail "espeak-ng could not speak '$text' for $out"
  fi
  # Trailing silence is cut 100 ms after the voice falls below -55 dB, keeping the soft end
  # of a final consonant; espeak-ng's and Festival's own short lead-in stays.
  sox "$tmp.raw.wav" -t wav -e signed-integer -b 16 -c 1 "$tmp.pcm.wav"
  local spoken length
  spoken=$(sox "$tmp.pcm.wav" -n reverse silence 1 0.02 -55d reverse stat 2>&1 | awk '/^Length/ {print $3}')
  length=$(soxi -D "$tmp.pcm.wav")
  sox "$tmp.pcm.wav" "$tmp.trim.wav" trim 0 "$(awk -v s="$spoken" -v l="$length" \
    'BEGIN {e = s + 0.10; if (e > l) e = l; printf "%.4f", e}')"
  local rms peak gain
  read -r rms peak < <(sox "$tmp.trim.wav" -n stats 2>&1 |
    awk '/^RMS lev dB/ {r = $4} /^Pk lev dB/ {p = $4} END {print r, p}')
  gain=$(awk -v t="$loudness" -v r="$rms" -v p="$peak" \
    'BEGIN {g = t - r; if (p + g > -1) g = -1 - p; printf "%.2f", g}')
  sox -D "$tmp.trim.wav" "$tmp.part.wav" gain "$gain"
  rm -f "$dir/.$base.key"
  mv -f "$tmp.part.wav" "$out"
  printf '%s\n' "$key" >"$tmp.key"
  mv -f "$tmp.key" "$dir/.$base.key"
}
export -f speak

# Stops with the package to install when a voice that is needed is missing.
check_voice() {
  case $1 in
    "$english_voice")
      command -v festival >/dev/null || fail "festival is missing (Debian package festival)"
      festival --batch "(voice_$english_voice)" >/dev/null 2>&1 ||
        fail "Festival's voice $english_voice is missing (Debian package festvox-us-slt-hts)"
      ;;
    "$mandarin_voice")
      command -v espeak-ng >/dev/null || fail "espeak-ng is missing (Debian package espeak-ng)"
      espeak-ng --voices=cmn | grep -q " $mandarin_voice " ||
        fail "espeak-ng's voice $mandarin_voice is missing (Debian package espeak-ng-data)"
      ;;
  esac
}

# Copies a recording under a second name; a hard link where the file system allows it.
copy() {
  ln -f "$1" "$2" 2>/dev/null || cp -f "$1" "$2"
}

# Checks a table row: a .wav path inside one of the sub-folders, a known voice, and a text
# that can be handed to the speech engines as it is.
check_row() {
  local line=$1 path=$2 voice=$3 text=$4
  [[ $path =~ ^(Alphabets|Numbers|pinyin)/[A-Za-z0-9_]+\.wav$ ]] ||
    fail "texts.tsv:$line: bad path '$path'"
  [[ -n $text ]] || fail "texts.tsv:$line: no text for $path"
  [[ $text != *[\"\\]* ]] || fail "texts.tsv:$line: quotes or backslashes in '$text'"
  case $voice in
    "$english_voice" | "$mandarin_voice") ;;
    =) [[ $text =~ ^(Alphabets|Numbers|pinyin)/[A-Za-z0-9_]+\.wav$ ]] ||
         fail "texts.tsv:$line: bad source '$text'" ;;
    *) fail "texts.tsv:$line: unknown voice '$voice'" ;;
  esac
}

started=$(date +%s%N)
for folder in "${folders[@]}"; do mkdir -p "$media/$folder"; done
# Leftovers of an interrupted run.
for folder in "${folders[@]}"; do rm -f "$media/$folder"/.*.tmp.*; done

jobs=()     # out, voice, text, key quadruples
copies=()   # source, target pairs
declare -A voices_needed=()
line=0
while IFS=$'\t' read -r path voice text || [[ -n $path ]]; do
  line=$((line + 1))
  [[ -z $path || $path == \#* ]] && continue
  check_row "$line" "$path" "$voice" "$text"
  if [[ $voice == = ]]; then
    copies+=("$media/$text" "$media/$path")
    continue
  fi
  out=$media/$path
  key=$(recording_key "$voice" "$text")
  stamp=${out%/*}/.${out##*/}.key
  if [[ ! -f $out || ! -f $stamp || $(<"$stamp") != "$key" ]]; then
    jobs+=("$out" "$voice" "$text" "$key")
    voices_needed[$voice]=1
  fi
done <"$table"

for voice in "${!voices_needed[@]}"; do check_voice "$voice"; done
if ((${#jobs[@]} > 0)); then
  printf '%s\0' "${jobs[@]}" |
    xargs -0 -n 4 -P "$(nproc)" bash -c 'speak "$@"' speak ||
    fail "some recordings could not be made"
fi

# A copy follows its source: made again when missing or older than the source.
made_copies=0
for ((i = 0; i < ${#copies[@]}; i += 2)); do
  source=${copies[i]} target=${copies[i + 1]}
  [[ -f $source ]] || fail "copy of a missing recording: $source"
  if [[ ! -f $target || $source -nt $target ]] || ! cmp -s "$source" "$target"; then
    copy "$source" "$target"
    made_copies=$((made_copies + 1))
  fi
done

made_boards=0
for board in "${leaderboards[@]}"; do
  if [[ ! -e $media/$board ]]; then
    install -m 0644 "$here/$board" "$media/$board"
    made_boards=$((made_boards + 1))
  fi
done

elapsed=$((($(date +%s%N) - started) / 1000000))
echo "prepare-media: $((${#jobs[@]} / 4)) recorded, $made_copies copied," \
  "$made_boards leaderboards added in $media ($elapsed ms)"
