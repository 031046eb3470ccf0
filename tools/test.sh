#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
bash tools/build.sh default
ctest --preset default -j"$(nproc)"
