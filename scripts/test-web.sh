#!/usr/bin/env bash
# The browser build's test: builds it (scripts/build-web.sh), checks its HTTP client (the browser's
# fetch) against a server on the loopback address, the page's data directory, the window's drawing
# code on WebGL 2 and the page itself played by touch (tests/web/page-test.js) in headless Chromium,
# and plays every scenario script of tests/scenarios with the WebAssembly game under Node.js
# (build/wasm/src/app/splurge-node.js) on each save back-end, as ctest plays them with the native
# program, SPLURGE_JOBS at a time. Not part of CI: see the README.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${SPLURGE_JOBS:-$(nproc)}
SPLURGE_JOBS=$jobs "$root/scripts/build-web.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy ROOT=$root WORK=$work

# The server ends when this script does (its standard input closes).
exec {server}> >(exec node "$root/tests/web/http-server.js" >"$work/server")
for _ in $(seq 100); do
  grep -q '^listening' "$work/server" && break
  sleep 0.1
done
port=$(sed -n 's/^listening //p' "$work/server")
# Each check prints "passed NAME" or "FAILED NAME: why" a line; one that ends without its verdicts
# (a crash) counts as one failure.
check() {
  local name=$1 status=0
  shift
  "$@" >"$work/$name" 2>&1 || status=$?
  sed -n "s/^\\(passed\\|FAILED\\) /\\1 $name: /p" "$work/$name"
  if [ "$status" -ne 0 ]; then
    grep -q '^FAILED' "$work/$name" || echo "FAILED $name: ended with status $status"
    cat "$work/$name" >&2
  fi
}
check http node "$root/build/wasm/tests/web/http-fetch-test.js" "http://127.0.0.1:$port" >"$work/checks"
exec {server}>&-
check data-directory node "$root/tests/web/data-directory-test.js" "$root/build/wasm/tests/web" >>"$work/checks"
check renderer node "$root/tests/web/page-check.js" "$root/build/wasm/tests/web" renderer-check >>"$work/checks"
# The page itself, against the native program's run of the same script ($SPLURGE_BIN, else the
# release build's); its screenshot goes to build/web-test/page.png.
native=${SPLURGE_BIN:-}
if [ -z "$native" ]; then
  SPLURGE_JOBS=$jobs "$root/scripts/build.sh" release splurge >/dev/null
  native=$root/build/release/src/app/splurge
fi
check page node "$root/tests/web/page-test.js" "$root/build/web" "$native" "$root/build/web-test" >>"$work/checks"
cat "$work/checks"

play() {
  local script=$1 method=$2 name
  name=$(basename "$script" .txt)-$method
  if SPLURGE_SAVING_METHOD=$method cmake "-DSPLURGE=node;$ROOT/build/wasm/src/app/splurge-node.js" \
    "-DSCRIPT=$script" "-DWORK=$WORK/$name" -P "$ROOT/tests/scenarios/run_scenario.cmake" >"$WORK/$name.log" 2>&1; then
    echo "passed $name"
  else
    echo "failed $name"
  fi
}
export -f play

for method in PlayerPrefs FileSaving; do
  for script in "$root"/tests/scenarios/*.txt; do printf '%s\0%s\0' "$script" "$method"; done
done | xargs -0 -n 2 -P "$jobs" bash -c 'play "$0" "$1"' >"$work/results"
sort "$work/results"
passed=$(grep -c '^passed' "$work/results" || true)
failed=$(grep -c '^failed' "$work/results" || true)
for name in $(sed -n 's/^failed //p' "$work/results"); do
  echo "--- $name" >&2
  tail -n 40 "$work/$name.log" >&2
done
passed=$((passed + $(grep -c '^passed' "$work/checks" || true)))
failed=$((failed + $(grep -c '^FAILED' "$work/checks" || true)))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
