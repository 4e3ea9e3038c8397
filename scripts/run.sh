#!/usr/bin/env bash
# Installs what is missing, builds the game (the program and what it opens: the window's module and
# the analytics library, nothing else) and starts it; arguments are passed on to the game. Headless
# without --data-dir, the game plays on a fresh data directory of its own, removed at the end, so
# that a try never touches the player's saves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
headless=0 dataDir=0 window=1
for a in "$@"; do
  case "$a" in
    --headless) headless=1 ;;
    --data-dir) dataDir=1 ;;
    --help | -h | --version | save) window=0 ;;
  esac
done
[ $headless -eq 1 ] && window=0
# The window needs a display; say so before building for nothing.
if [ $window -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset), so the game's window cannot open." >&2
  echo "run: play without a window: scripts/run.sh --headless [--script FILE]" >&2
  exit 1
fi
"$root/scripts/install-deps.sh"
mkdir -p "$root/build"
log="$root/build/run-build.log"
echo "run: building the game in build/release (a few minutes the first time; the log is build/run-build.log)" >&2
if ! "$root/scripts/build.sh" release splurge >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "run: the build failed; the whole log is $log" >&2
  exit 1
fi
game="$root/build/release/src/app/splurge"
if [ $headless -eq 1 ] && [ $dataDir -eq 0 ]; then
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  status=0
  "$game" --data-dir "$data" "$@" || status=$?
  exit $status
fi
exec "$game" "$@"
