#!/usr/bin/env bash
# Installs and builds what the build and the tests need; every step is skipped when its result exists.
# Sourced by scripts/test and scripts/run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="${RX7KA_DEPS:-$ROOT/.deps}"
PREFIX="$DEPS/mingw"
mkdir -p "$DEPS"

log() { printf '[setup] %s\n' "$*" >&2; }

need_packages() {
  local missing=()
  local p
  # fonts-wqy-microhei gives Wine a CJK font, so Chinese texts of the skin render under Xvfb.
  # fonts-noto-core gives the program's private Thai and Latin faces (copied beside the exe by the build).
  for p in g++-mingw-w64-x86-64-posix wine64 wine xvfb xauth dpkg-dev googletest cmake make fonts-wqy-microhei \
    fonts-noto-core python3; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Source entries are derived from the machine's own deb entries, so no host is written down here.
enable_sources() {
  local out=/etc/apt/sources.list.d/rx7ka-src.sources
  [[ -f $out ]] && return 0
  local f
  : >"$out.tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ $f == "$out" || ! -f $f ]] && continue
    sed -e 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" >>"$out.tmp"
    printf '\n' >>"$out.tmp"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed 's/^deb/deb-src/' >/etc/apt/sources.list.d/rx7ka-src.list || true
  fi
  mv "$out.tmp" "$out"
  apt-get update -qq
}

fetch_source() { # package, dir glob
  local pkg=$1 glob=$2
  local src="$DEPS/src"
  mkdir -p "$src"
  if ! compgen -G "$src/$glob" >/dev/null; then
    enable_sources
    (cd "$src" && apt-get source -qq --download-only "$pkg" >/dev/null 2>&1 || apt-get source -qq --download-only "$pkg")
    (cd "$src" && for d in ${pkg}_*.dsc; do dpkg-source -x --skip-patches "$d" >/dev/null 2>&1; done) || true
  fi
  compgen -G "$src/$glob" | head -n1
}

cmake_cross() { # source dir, build dir, extra args...
  local s=$1 b=$2
  shift 2
  cmake -S "$s" -B "$b" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$b" -j"$(nproc)" >/dev/null
  cmake --install "$b" >/dev/null
}

build_jsoncpp() {
  [[ -f $PREFIX/lib/libjsoncpp.a ]] && return 0
  log "building jsoncpp"
  local s
  s=$(fetch_source libjsoncpp 'libjsoncpp-*/')
  cmake_cross "$s" "$DEPS/build/jsoncpp" -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF \
    -DJSONCPP_WITH_PKGCONFIG_SUPPORT=OFF -DJSONCPP_WITH_CMAKE_PACKAGE=OFF -DBUILD_STATIC_LIBS=ON \
    -DBUILD_OBJECT_LIBS=OFF
}

build_pugixml() {
  [[ -f $PREFIX/lib/libpugixml.a ]] && return 0
  log "building pugixml"
  local s
  s=$(fetch_source pugixml 'pugixml-*/')
  cmake_cross "$s" "$DEPS/build/pugixml" -DPUGIXML_BUILD_TESTS=OFF
}

build_gtest() {
  [[ -f $PREFIX/lib/libgtest.a ]] && return 0
  log "building googletest"
  cmake_cross /usr/src/googletest "$DEPS/build/googletest" -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=ON
}

need_packages
build_jsoncpp
build_pugixml
build_gtest
