#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fills a media folder: every recording of texts.tsv spoken by espeak-ng, and the three
# leaderboard files where none exists yet. Needs bash, coreutils, xargs, espeak-ng and sox.
#
#   prepare-media.sh <media-folder>
#
# A recording that exists and is newer than this script and the table is kept, so a second
# run makes nothing. A leaderboard file is never overwritten: it holds the children's results.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
script=$here/$(basename "${BASH_SOURCE[0]}")
table=$here/texts.tsv
folders=(Alphabets Numbers pinyin)
leaderboards=(game1.ini game2.ini game3.ini)

fail() {
  echo "prepare-media: $*" >&2
  exit 1
}

[[ $# -eq 1 && -n $1 ]] || fail "usage: prepare-media.sh <media-folder>"
media=$1
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian package $tool)"
done

# True when a file is present and was made after the last change of this script and table.
fresh() {
  [[ -f $1 && $1 -nt $script && $1 -nt $table ]]
}

# Speaks one text into one WAV file: 16-bit mono PCM, trailing silence cut, peak at -3 dBFS.
# espeak-ng's own amplitude is lowered first, as some words clip at its default.
speak() {
  local out=$1 voice=$2 text=$3
  local dir=${out%/*} base=${out##*/}
  local raw=$dir/.$base.$$.raw.wav part=$dir/.$base.$$.part.wav
  local speed=140
  [[ $voice == en* ]] || speed=110  # single syllables need time to be heard
  espeak-ng -v "$voice" -s "$speed" -a 60 -w "$raw" "$text"
  sox "$raw" -t wav -e signed-integer -b 16 -c 1 "$part" \
    reverse silence 1 0.02 -55d reverse gain -n -3
  rm -f "$raw"
  mv -f "$part" "$out"
}
export -f speak

# Copies a recording under a second name; a hard link where the file system allows it.
copy() {
  ln -f "$1" "$2" 2>/dev/null || cp -f "$1" "$2"
}

# Checks a table row: a .wav path inside one of the sub-folders and a known voice.
check_row() {
  local line=$1 path=$2 voice=$3 text=$4
  [[ $path =~ ^(Alphabets|Numbers|pinyin)/[A-Za-z0-9_]+\.wav$ ]] ||
    fail "texts.tsv:$line: bad path '$path'"
  [[ -n $text ]] || fail "texts.tsv:$line: no text for $path"
  case $voice in
    en-us | cmn-latn-pinyin) ;;
    =) [[ $text =~ ^(Alphabets|Numbers|pinyin)/[A-Za-z0-9_]+\.wav$ ]] ||
         fail "texts.tsv:$line: bad source '$text'" ;;
    *) fail "texts.tsv:$line: unknown voice '$voice'" ;;
  esac
}

started=$(date +%s%N)
for folder in "${folders[@]}"; do mkdir -p "$media/$folder"; done
# Leftovers of an interrupted run.
for folder in "${folders[@]}"; do rm -f "$media/$folder"/.*.raw.wav "$media/$folder"/.*.part.wav; done

jobs=()     # out, voice, text triples for espeak-ng
copies=()   # source, target pairs
line=0
while IFS=$'\t' read -r path voice text || [[ -n $path ]]; do
  line=$((line + 1))
  [[ -z $path || $path == \#* ]] && continue
  check_row "$line" "$path" "$voice" "$text"
  if [[ $voice == = ]]; then
    copies+=("$media/$text" "$media/$path")
  elif ! fresh "$media/$path"; then
    jobs+=("$media/$path" "$voice" "$text")
  fi
done <"$table"

if ((${#jobs[@]} > 0)); then
  printf '%s\0' "${jobs[@]}" |
    xargs -0 -n 3 -P "$(nproc)" bash -c 'speak "$@"' speak
fi

made_copies=0
for ((i = 0; i < ${#copies[@]}; i += 2)); do
  source=${copies[i]} target=${copies[i + 1]}
  [[ -f $source ]] || fail "copy of a missing recording: $source"
  if ! fresh "$target" || [[ $source -nt $target ]]; then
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
echo "prepare-media: $((${#jobs[@]} / 3)) recorded, $made_copies copied," \
  "$made_boards leaderboards added in $media ($elapsed ms)"
