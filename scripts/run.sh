#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release >&2
exec "$root/build/release/src/app/splurge" "$@"
