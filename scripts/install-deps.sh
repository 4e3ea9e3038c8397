#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need. Quiet when all are present.
# `install-deps.sh web` also installs what the browser build (scripts/build-web.sh) needs.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang clang-format
  libclang-rt-14-dev  # clang's libFuzzer and thread sanitizer (the fuzz and tsan presets)
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei
  libepoxy-dev libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libstb-dev libfmt-dev
  xvfb xauth libgl1-mesa-dri
  xdotool  # real mouse and key events in the window's tests
)
if [ "${1:-}" = web ]; then
  # emscripten compiles to WebAssembly; dpkg-dev unpacks the source packages of the libraries it
  # builds for the browser; headless Chromium runs the browser tests.
  packages+=(emscripten dpkg-dev chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    exec sudo -n "$0" "$@"
  fi
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this script as root (or install them with apt-get) and try again." >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/splurge-apt.log 2>&1; then
  apt-get update -q >>/tmp/splurge-apt.log 2>&1
  apt-get install -y -q --no-install-recommends "${missing[@]}" >>/tmp/splurge-apt.log 2>&1 || {
    echo "install-deps: apt-get failed; see /tmp/splurge-apt.log" >&2
    exit 1
  }
fi
