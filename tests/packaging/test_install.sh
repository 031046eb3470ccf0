#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder and checks it is a well-formed desktop program:
# a launcher on the PATH that leads to the program beside its media folder, a valid desktop
# entry and AppStream file, icons, and the program's own cuts of the CJK faces, which the
# installed program finds beside itself.
# Usage: test_install.sh <build-folder>
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
program=$(readlink -f "$root/usr/bin/kids-abc") || fail "no launcher in bin"
[ -x "$program" ] || fail "the launcher leads nowhere: $program"
folder=$(dirname "$program")
for sub in Alphabets Numbers pinyin; do
  [ -n "$(ls "$folder/$sub")" ] || fail "no recordings in $folder/$sub"
done
for n in 1 2 3; do [ -s "$folder/game$n.ini" ] || fail "no leaderboard game$n.ini beside the program"; done
for face in serif-cjk-sc-regular serif-cjk-sc-bold sans-cjk-sc-regular sans-cjk-sc-bold; do
  [ -s "$folder/fonts/kids-abc-$face.otf" ] || fail "no font kids-abc-$face.otf beside the program"
done
# Started from the launcher, the program draws its start screen from them.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/kids-abc" 2>/dev/null &
pid=$!
found=""
for _ in $(seq 100); do
  found=$(grep -o "$folder/fonts/[^ ]*\.otf" "/proc/$pid/maps" 2>/dev/null | head -1) && [ -n "$found" ] && break
  sleep 0.1
done
kill "$pid"; wait "$pid" 2>/dev/null || true
[ -n "$found" ] || fail "the installed program did not open its own fonts in $folder/fonts"
for size in 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/io.github.kidsabc.KidsAbc.png" ] || fail "no ${size}px icon"
done
desktop-file-validate "$root/usr/share/applications/io.github.kidsabc.KidsAbc.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/io.github.kidsabc.KidsAbc.metainfo.xml" >/dev/null \
  || fail "AppStream metadata"
for notice in ATTRIBUTION.md CC-BY-4.0.txt CMU-ARCTIC-HTS.txt; do
  [ -s "$root/usr/share/doc/KidsAbc/$notice" ] || fail "licence notice $notice not installed"
done

# A second install keeps the children's results.
printf 'a result\r\n' > "$folder/game1.ini"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
[ "$(cat "$folder/game1.ini")" = $'a result\r' ] || fail "reinstalling overwrote a leaderboard"
echo "installed layout is sound"
