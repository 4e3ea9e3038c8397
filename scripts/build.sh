#!/usr/bin/env bash
# Configures and builds one preset (default: release), all of it or the targets named after it.
# Used by run.sh and test.sh.
#   usage: scripts/build.sh [PRESET [TARGET...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
shift || true
jobs=${SPLURGE_JOBS:-$(nproc)}
cd "$root"
if [ ! -f "build/$preset/CMakeCache.txt" ]; then
  cmake --preset "$preset" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
