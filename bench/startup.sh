#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time from process start to the main window mapped (median of 10) and peak RSS, under Xvfb.
# Usage: bench/startup.sh [build-folder]
set -euo pipefail
build=${1:-build/default}
program=$build/program/kids-abc
probe=$build/bench/window_probe
echo "kids-abc:"
xvfb-run -a -s "-screen 0 1024x768x24" "$probe" 10 500 "$program"
