#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, Bullet, FreeType, SDL2_ttf, nlohmann-json, stb)
# for WebAssembly from Debian's source packages, into build/web-deps/prefix. Each library is built
# once for its source version, the compiler's version and its recipe below, and reused after that.
# The sources come through a private apt state under build/web-deps/apt whose deb-src list is made
# from the Debian mirrors the system already uses; the system's own package sources and lists are
# never changed. Nothing but those source packages is downloaded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${SPLURGE_WEB_DEPS:-$root/build/web-deps}
jobs=${SPLURGE_JOBS:-$(nproc)}
prefix=$cache/prefix
apt_dir=$cache/apt
mkdir -p "$cache" "$prefix" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$apt_dir/sources.list.d" "$cache/src" "$cache/stamps"

# One build of the cache at a time: a second one waits for the first and then finds its work done.
exec 9>"$cache/lock"
flock 9

apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")

# The deb-src list: every repository whose signed Release file says it is Debian's (origin Debian),
# as the system's apt sees them, with the same suites and components.
write_source_list() {
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg signed=""
  [ -f "$keyring" ] && signed="[signed-by=$keyring] "
  LC_ALL=C apt-cache policy | awk -v signed="$signed" '
    /^ *[0-9]+ (https?|file):/ { uri = $2; split($3, sc, "/"); next }
    uri != "" && /^ +release / { if ($0 ~ /[ ,]o=Debian(,|$)/) print "deb-src " signed uri " " sc[1] " " sc[2]; uri = "" }
  ' | sort -u >"$apt_dir/sources.list.new"
  if [ ! -s "$apt_dir/sources.list.new" ]; then
    echo "web-deps: the system's apt knows no Debian repository to take source packages from" >&2
    exit 1
  fi
  mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
}

apt_update() {
  write_source_list
  apt-get "${apt_opts[@]}" -qq update >"$cache/apt-update.log" 2>&1 || {
    echo "web-deps: apt-get update of the private source lists failed; see $cache/apt-update.log" >&2
    exit 1
  }
}

# Unpacks the source package of the installed binary package `binary`, at the installed version
# (so the browser build uses the same library versions as the native one), and prints its folder.
fetch_source() {
  local binary=$1 source version dir
  read -r source version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$binary")
  dir=$cache/src/${source}_$version
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    if ! (cd "$dir" && apt-get "${apt_opts[@]}" -qq source "$source=$version" >"$dir/fetch.log" 2>&1); then
      apt_update
      (cd "$dir" && apt-get "${apt_opts[@]}" -qq source "$source=$version" >"$dir/fetch.log" 2>&1) || {
        echo "web-deps: apt-get source $source=$version failed; see $dir/fetch.log" >&2
        exit 1
      }
    fi
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d -print -quit
}

emcc_version=$(emcc -dumpversion)
cmake_common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix")

# Runs `recipe` (a function below) for the installed binary package `binary` unless the stamp of
# this source version, compiler version and recipe text is there.
build() {
  local recipe=$1 binary=$2 src stamp hash
  src=$(fetch_source "$binary")
  hash=$(declare -f "$recipe" | sha256sum | cut -c1-12)
  stamp=$cache/stamps/$(basename "$src")-emcc$emcc_version-$hash
  [ -f "$stamp" ] && return 0
  echo "web-deps: building $(basename "$src")" >&2
  local work=$cache/build/$recipe started=$SECONDS
  rm -rf "$work"
  mkdir -p "$work"
  if ! (cd "$work" && "$recipe" "$src") >"$work.log" 2>&1; then
    echo "web-deps: $recipe failed; see $work.log" >&2
    exit 1
  fi
  rm -f "$cache/stamps/$(basename "$src")"-*
  touch "$stamp"
  echo "web-deps: built $(basename "$src") in $((SECONDS - started)) s" >&2
}

cmake_install() {
  local src=$1
  shift
  emcmake cmake -S "$src" -B . "${cmake_common[@]}" "$@"
  cmake --build . -j "$jobs"
  cmake --install .
}

# SDL without threads: the page runs everything on the browser's main thread.
sdl2() {
  cmake_install "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

bullet() {
  cmake_install "$1" -DINSTALL_LIBS=ON -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DBUILD_BULLET3=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF
}

# Only what rendering the game's font needs: no compressed or PNG glyphs, no shaping library.
freetype() {
  cmake_install "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

sdl2_ttf() {
  cmake_install "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

# The implementations the engine uses (images), compiled by Debian's own make file as its package
# compiles them, in a library of the package's name.
stb() {
  cp -a "$1"/. .
  emmake make CC=emcc CFLAGS="-O2 -fwrapv" PREFIX="$prefix" LIBDIR=lib stb_image.o stb_image_write.o install-header
  emar rcs "$prefix/lib/libstb.a" stb_image.o stb_image_write.o
}

nlohmann_json() {
  cmake_install "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build sdl2 libsdl2-dev
build bullet libbullet-dev
build freetype libfreetype-dev
build sdl2_ttf libsdl2-ttf-dev
build nlohmann_json nlohmann-json3-dev
build stb libstb-dev
