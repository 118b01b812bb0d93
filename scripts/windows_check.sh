#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows check: every library below the Qt binding and their tests,
# cross-built with MinGW-w64 (preset windows-cross) and run under wine64.
# Exits 77 (skipped) when MinGW-w64, GoogleTest's sources, hidapi's sources
# or wine are not usable here, so a machine without them never counts as passed.
set -euo pipefail
cd "$(dirname "$0")/.."

skip() {
  echo "Windows check SKIPPED: $*" >&2
  exit 77
}

command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "no MinGW-w64 (g++-mingw-w64-x86-64-posix)"
[ -f /usr/src/googletest/CMakeLists.txt ] || skip "no GoogleTest sources (googletest)"
wine=$(command -v wine64 || true)
[ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
[ -n "$wine" ] || skip "no wine64"

build=build/windows-cross
# The same environment as the test preset: a prefix of our own, no display.
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
mkdir -p "$build"
# The first start makes the prefix (some seconds); a wine that cannot start at all is a skip.
if ! timeout 300 "$wine" cmd /c exit 0 >/dev/null 2>&1; then
  skip "wine64 does not start here"
fi

# hidapi's Windows backend is built from Debian's hidapi source package,
# fetched once into the build tree, never into the repository.
hidapi_source="$build/hidapi-source"
if [ ! -f "$hidapi_source/windows/hid.c" ]; then
  download=$(mktemp -d)
  trap 'rm -rf "$download" "$hidapi_source.partial"' EXIT
  (cd "$download" && apt-get source --download-only hidapi >/dev/null 2>&1) ||
    skip "cannot fetch hidapi's sources (apt-get source hidapi; scripts/install_dependencies.sh test enables source lines)"
  tarball=$(find "$download" -maxdepth 1 -name 'hidapi_*.orig.tar.*' | head -n 1)
  [ -n "$tarball" ] || skip "hidapi's source package has no upstream tarball"
  rm -rf "$hidapi_source.partial" && mkdir -p "$hidapi_source.partial"
  tar -xf "$tarball" -C "$hidapi_source.partial" --strip-components=1
  [ -f "$hidapi_source.partial/windows/hid.c" ] || skip "hidapi's sources have no windows/hid.c"
  rm -rf "$hidapi_source" && mv "$hidapi_source.partial" "$hidapi_source"
fi

cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross --timeout 300
