#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks into build/.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RX7KA_BUILD:-$ROOT/build}"
rx7ka_build() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/wine-run" -DRX7KA_DEPS_PREFIX="$RX7KA_DEPS/mingw" >/dev/null
  cmake --build "$BUILD" -j"${RX7KA_BUILD_JOBS:-$(nproc)}" "$@"
}
