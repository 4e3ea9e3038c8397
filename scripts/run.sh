#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The window needs a display; say so before building for nothing.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset), so the game's window cannot open." >&2
  echo "run: play without a window: scripts/run.sh --headless [--script FILE]" >&2
  exit 1
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release >&2
exec "$root/build/release/src/app/splurge" "$@"
