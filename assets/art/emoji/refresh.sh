#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes the vendored Twemoji pictures from the npm package @twemoji/svg.
# Usage: refresh.sh [codepoint ...]   e.g. refresh.sh 1f34e 26f5
# Every SVG already in this folder is fetched again; codepoints named on the command line
# are added. The build reads only this folder, so it works offline.
set -euo pipefail
version=15.0.0
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "@twemoji/svg@${version}" >/dev/null && tar xzf ./*.tgz)

names=()
for f in "$here"/*.svg; do [ -e "$f" ] && names+=("$(basename "$f" .svg)"); done
names+=("$@")

for name in "${names[@]}"; do
  src="$work/package/${name}.svg"
  if [ ! -f "$src" ]; then
    echo "no picture ${name}.svg in @twemoji/svg@${version}" >&2
    exit 1
  fi
  cp "$src" "$here/${name}.svg"
done
echo "${#names[@]} pictures from @twemoji/svg@${version}"
