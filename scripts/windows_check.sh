#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows check: every library below the Qt binding and their tests,
# cross-built with MinGW-w64 (preset windows-cross) and run under wine64.
# Exits 77 (skipped) when MinGW-w64, GoogleTest's sources or wine are not
# usable here, so a machine without them never counts as passed.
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

cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross --timeout 300
