#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the program needs to build, run and be tested,
# from a bare base system up. Does nothing when everything is already there.
# With --tests also the packages only the test suite needs (a sound server of its own).
set -euo pipefail

packages=(
  # compiler and build
  g++ cmake ninja-build pkg-config
  # Qt 6 (windows, painting, SVG art)
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
  # sound: the sound server's client library (PulseAudio, or PipeWire serving PulseAudio clients)
  libpulse-dev
  # the pictures are stored as zstd-packed pixels
  libzstd-dev
  # the faces the windows' fonts map to
  fonts-noto-cjk fonts-arphic-ukai fonts-liberation fonts-liberation2 fonts-dejavu-core
  # the program's own cuts of the CJK faces, made at build time (fontTools' subsetter)
  python3-fonttools
  # speech recordings for the media folder: English by Festival's HTS voice, Mandarin by espeak-ng
  festival festvox-us-slt-hts espeak-ng espeak-ng-data sox
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxdamage-dev
  # real-window tests and screenshots
  xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick inotify-tools
  # desktop packaging checks
  desktop-file-utils appstream
  # the libFuzzer build of the leaderboard reader (-DKIDS_BUILD_FUZZ=ON with clang++)
  clang libclang-rt-14-dev
)
# Node and npm refresh the vendored emoji pictures (assets/art/emoji/refresh.sh); the build
# itself does not need them. A machine that already has npm, from any source, keeps its own.
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi
# The recording routes start a private PulseAudio server (a null sink, a sine source as the
# microphone) in their own temporary folder; the program itself needs no sound server package.
if [ "${1:-}" = --tests ]; then packages+=(pulseaudio pulseaudio-utils); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
