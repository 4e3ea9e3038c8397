#!/usr/bin/env bash
# Installs what is missing, builds the tests (sanitizer preset by default) and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${SPLURGE_TEST_PRESET:-asan}
export SDL_AUDIODRIVER=dummy
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "${SPLURGE_JOBS:-$(nproc)}"
