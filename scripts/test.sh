#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the tests (sanitizer preset by default) and
# runs every test. With CI set it also compiles the tree with clang, the compiler of the fuzzers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${SPLURGE_TEST_PRESET:-asan}
export SDL_AUDIODRIVER=dummy
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "${SPLURGE_JOBS:-$(nproc)}"
if [ -n "${CI:-}" ]; then
  "$root/scripts/build.sh" clang
fi
