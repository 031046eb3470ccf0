#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How well the recordings can be understood, and how even their loudness is, measured from
# outside by an independent recogniser (pocketsphinx with its US English model):
#   - word error rate and number recognised exactly, on the 26 English picture words and the
#     English numbers one to thirty, each file as the media folder holds it;
#   - loudness: RMS level of every recording in the folder, its spread (loudest - quietest)
#     and the highest peak.
# Usage: bench/voices.sh [media-folder]   (default build/default/program; installs the Debian
# packages pocketsphinx and pocketsphinx-en-us when missing and run as root)
# Writes each word's reference and hypothesis to /tmp/voices-words.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
media=$(realpath "${1:-build/default/program}")

if ! command -v pocketsphinx_continuous >/dev/null && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    pocketsphinx pocketsphinx-en-us >/dev/null </dev/null
fi
command -v pocketsphinx_continuous >/dev/null || {
  echo "voices: needs the Debian packages pocketsphinx and pocketsphinx-en-us" >&2
  exit 1
}

# The reference words: the English picture words and number words the cards show (their tags,
# whatever spelling the table speaks them from), each with the recording it is heard from.
# "Twenty-one" is two words.
words=$(mktemp)
trap 'rm -f "$words"' EXIT
awk '/^const std::array<const char\*, [0-9]+> k(Letters|Numbers) = / { list = $5; n = 0; next }
     list && /};/ { stop = 1 }
     list { while (match($0, /"[^"]*"/)) {
              word = tolower(substr($0, RSTART + 1, RLENGTH - 2)); sub(/ .*/, "", word); gsub(/-/, " ", word)
              n++; $0 = substr($0, RSTART + RLENGTH)
              if (list ~ /Letters/) print "Alphabets/Word_" sprintf("%c", 64 + n) ".wav\t" word
              else print "Numbers/Basic_" n ".wav\t" word } }
     stop { list = ""; stop = 0 }' src/app/item_tags.cpp >"$words"
[ "$(wc -l <"$words")" -eq 56 ] || { echo "voices: expected 56 words in src/app/item_tags.cpp" >&2; exit 1; }

# Hears one recording: 16 kHz mono, as the model wants (without dither, so that every run
# hears the same samples and prints the same figures), then the recogniser's best guess.
hear() {
  local wav
  wav=$(mktemp --suffix=.wav)
  sox -D "$1" -r 16000 -c 1 -b 16 "$wav"
  pocketsphinx_continuous -infile "$wav" -logfn /dev/null 2>/dev/null | tr 'A-Z\n' 'a-z ' | sed 's/ *$//'
  rm -f "$wav"
}
export -f hear

started=$(date +%s)
cut -f1 "$words" | xargs -P "$(nproc)" -I{} bash -c 'printf "%s\t%s\n" "$1" "$(hear "$2/$1")"' _ {} "$media" |
  sort >/tmp/voices-heard.txt
join -t$'\t' <(sort "$words") /tmp/voices-heard.txt | cut -f2,3 >/tmp/voices-words.txt

# Word error rate: word-level edit distance between reference and hypothesis, summed.
awk -F'\t' '
  { n = split($1, r, " "); m = split($2, h, " ")
    for (i = 0; i <= n; i++) d[i, 0] = i
    for (j = 0; j <= m; j++) d[0, j] = j
    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) {
      c = d[i - 1, j - 1] + (r[i] != h[j])
      if (d[i - 1, j] + 1 < c) c = d[i - 1, j] + 1
      if (d[i, j - 1] + 1 < c) c = d[i, j - 1] + 1
      d[i, j] = c }
    errors += d[n, m]; total += n; exact += (d[n, m] == 0) }
  END { printf "recogniser: word error rate %.1f %% (%d errors in %d words), %d of %d recognised exactly\n",
        100 * errors / total, errors, total, exact, NR }' /tmp/voices-words.txt

find "$media"/Alphabets "$media"/Numbers "$media"/pinyin -name '*.wav' -print0 |
  xargs -0 -P "$(nproc)" -n 1 sh -c 'sox "$1" -n stats 2>&1 | awk -v f="$1" "/^RMS lev dB/ {r = \$4} /^Pk lev dB/ {p = \$4} END {print r, p, f}"' _ |
  sort -n | awk '
    NR == 1 { low = $1; lowf = $3 } { high = $1; highf = $3; if ($2 > peak) peak = $2; if (NR == 1) peak = $2 }
    END { printf "loudness: %d recordings, RMS %.1f to %.1f dBFS, spread %.1f dB, highest peak %.1f dBFS\n", NR, low, high, high - low, peak
          printf "  quietest %s\n  loudest  %s\n", lowf, highf }'
echo "($(($(date +%s) - started)) s)"
