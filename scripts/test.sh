#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the tests (the sanitizer preset, clang, by
# default) and runs every test. With CI set it also runs each fuzz target (built beside the tests) for
# a few seconds, builds and runs the thread tests under the thread sanitizer, runs a short crash
# loop of each save back-end, with and without damage after the kills, and a minute of random play
# (scripts/soak.sh), and builds the debug
# preset, which compiles each file on its own (the sanitizer presets batch them), so that a file
# that does not include what it uses fails there.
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
  SPLURGE_FUZZ_JOBS=${SPLURGE_FUZZ_JOBS:-$(nproc)} "$root/scripts/fuzz.sh" "${SPLURGE_CI_FUZZ_SECONDS:-5}"
  "$root/scripts/build.sh" tsan
  ctest --preset tsan -j "${SPLURGE_JOBS:-$(nproc)}"
  SPLURGE_BIN="$root/build/$preset/src/app/splurge" "$root/scripts/crash-loop.sh" "${SPLURGE_CI_KILLS:-10}"
  SPLURGE_BIN="$root/build/$preset/src/app/splurge" "$root/scripts/crash-loop.sh" --power-loss "${SPLURGE_CI_KILLS:-10}"
  SPLURGE_BIN="$root/build/$preset/src/app/splurge" "$root/scripts/soak.sh" "${SPLURGE_CI_SOAK_SECONDS:-60}"
  "$root/scripts/build.sh" debug
fi
