#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up (packages, build, media folder) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh default
exec build/default/program/kids-abc "$@"
