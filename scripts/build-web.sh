#!/usr/bin/env bash
# The browser build: installs emscripten (Debian's) when missing, builds the libraries it needs from
# Debian's source packages once (scripts/web-deps.sh, into build/web-deps), then the game's
# WebAssembly build (the web preset, into build/wasm) and puts the page into build/web (index.html,
# splurge.js, splurge.wasm and splurge.data, the assets and the font).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${SPLURGE_JOBS:-$(nproc)}
"$root/scripts/install-deps.sh" web
SPLURGE_JOBS=$jobs "$root/scripts/web-deps.sh"
cd "$root"
if [ ! -f build/wasm/CMakeCache.txt ]; then
  cmake --preset web >/dev/null
fi
cmake --build --preset web -j "$jobs"
rm -rf build/web.new
cp -r build/wasm/src/app/page build/web.new
rm -rf build/web
mv build/web.new build/web
