#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes pinyin-readings.tsv beside this script: the dictionary reading, with tone digits
# (0 for the neutral tone), of every Chinese picture word and number word the screens show.
# The readings come from the npm package pinyin-pro at the version below, installed into a
# temporary folder; run this again when a word changes, and review the difference.
# Needs node and npm (Debian packages nodejs and npm) and the npm registry.
set -euo pipefail
version=3.29.5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tags=$here/../../src/app/item_tags.cpp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The words: the Chinese half of every "English 中文" tag (letter cards and numbers).
grep -oP '"[A-Za-z-]+ \K\p{Han}+(?=")' "$tags" >"$work/words.txt"
[[ $(wc -l <"$work/words.txt") -eq 56 ]] || { echo "expected 56 words in $tags" >&2; exit 1; }

npm install --prefix "$work" --no-save --silent --no-audit --no-fund "pinyin-pro@$version" >/dev/null
{
  echo "# Dictionary readings of the Chinese words the screens show: characters <TAB> pinyin with"
  echo "# tone digits (0 = neutral tone). Made by pinyin-readings.sh from pinyin-pro $version."
  NODE_PATH=$work/node_modules node -e '
    const { pinyin } = require("pinyin-pro");
    const words = require("fs").readFileSync(process.argv[1], "utf8").split("\n").filter(Boolean);
    for (const word of words) console.log(word + "\t" + pinyin(word, { toneType: "num" }));
  ' "$work/words.txt"
} >"$here/pinyin-readings.tsv"
echo "pinyin-readings: $(grep -vc '^#' "$here/pinyin-readings.tsv") readings written"
