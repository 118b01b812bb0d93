#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows check: the whole tool cross-built with MinGW-w64 against Qt for
# Windows (preset windows-qt; scripts/get_qt_windows.sh gets Qt), its tests
# run under wine64, ombrelctl.exe compared with the Linux build's ombrelctl,
# also on a PostgreSQL server (libpq and Qt's driver built for MinGW by
# scripts/get_psql_windows.sh), ombrel.exe started offscreen and in German,
# the installer and the portable .zip built and the installer run silently,
# and the tool driven on Xvfb with Qt's windows platform. Without Qt for Windows only the core is built
# and tested (preset windows-cross), and it says so.
# Exits 77 (skipped) when MinGW-w64, GoogleTest's sources, hidapi's sources
# or wine are not usable here, so a machine without them never counts as passed.
set -euo pipefail
cd "$(dirname "$0")/.."

skip() {
  echo "Windows check SKIPPED: $*" >&2
  exit 77
}
seconds() { date +%s; }
started=$(seconds)

command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "no MinGW-w64 (g++-mingw-w64-x86-64-posix)"
[ -f /usr/src/googletest/CMakeLists.txt ] || skip "no GoogleTest sources (googletest)"
wine=$(command -v wine64 || true)
[ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
[ -n "$wine" ] || skip "no wine64"

# Qt for Windows, unpacked (or built) once into the build tree.
preset=windows-qt
qt_status=0
scripts/get_qt_windows.sh build/qt6-win64 >/dev/null || qt_status=$?
if [ "$qt_status" -eq 77 ]; then
  echo "Windows check: no Qt for Windows here (see above): only the core is built and tested;" \
       "ombrel.exe, ombrelctl.exe and the installer are NOT checked" >&2
  preset=windows-cross
elif [ "$qt_status" -ne 0 ]; then
  exit "$qt_status"
fi
# The shared archive's libpq and Qt driver, built once beside Qt.
psql_status=0
if [ "$preset" = windows-qt ]; then
  scripts/get_psql_windows.sh build/qt6-win64 build/qt6-win64-psql >/dev/null || psql_status=$?
  if [ "$psql_status" -eq 77 ]; then
    echo "Windows check: no libpq for Windows here (see above): the Windows build has no" \
         "shared archive and the PostgreSQL check is NOT run" >&2
  elif [ "$psql_status" -ne 0 ]; then
    exit "$psql_status"
  fi
fi

build=build/$preset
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

cmake --preset "$preset"
cmake --build --preset "$preset"
# A program under wine can lose its connection to wine's own server as it
# starts ("wine client error: recvmsg: Connection reset by peer"): such a
# program is run once more; one that fails twice fails the check.
ctest --preset "$preset" --timeout 300 --parallel 2 --repeat until-pass:2
if [ "$preset" = windows-cross ]; then
  echo "Windows check: core passed in $(($(seconds) - started)) s (the tool itself was not built)"
  exit 0
fi

# The tool as it is installed: Qt, its plugins and MinGW's runtime beside it.
portable="$build/portable"
rm -rf "$portable"
cmake --install "$build" --prefix "$PWD/$portable" >/dev/null
bin="$portable/bin"

echo "== ombrel.exe under wine"
version=$("$wine" "$bin/ombrel.exe" --version | tr -d '\r')
[ "$version" = "ombrel $(sed -n 's/^project(ombrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  { echo "ombrel.exe --version said: $version" >&2; exit 1; }
# The offscreen platform is Qt's, not deployed: the tests take it from Qt's prefix.
ready=$(WINEQT_QPA_PLATFORM=offscreen \
  WINEQT_QPA_PLATFORM_PLUGIN_PATH="Z:$PWD/build/qt6-win64/plugins/platforms" \
  timeout 120 "$wine" "$bin/ombrel.exe" --simulate --connect --exit-when-ready | tr -d '\r')
[ "$ready" = ready ] || { echo "ombrel.exe --simulate --exit-when-ready said: $ready" >&2; exit 1; }
echo "ombrel.exe --simulate --connect --exit-when-ready: ready"

# Qt's own texts in the user's language, from the translations\ beside the tool.
german_help=$(LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= "$wine" "$bin/ombrel.exe" --help | tr -d '\r')
grep -q "Zeigt Hilfe zu den Kommandozeilenoptionen an." <<<"$german_help" ||
  { echo "ombrel.exe --help in German lacks Qt's German text:" >&2; echo "$german_help" >&2; exit 1; }
echo "ombrel.exe in German: Qt's own texts are German (translations\qtbase_de.qm)"

echo "== ombrelctl.exe under wine against Linux's ombrelctl"
linux_ctl=""
for candidate in "${OMBREL_LINUX_BUILD:-}" build/asan build/ci; do
  if [ -n "$candidate" ] && [ -x "$candidate/ombrelctl" ]; then
    linux_ctl="$candidate/ombrelctl"
    break
  fi
done
[ -n "$linux_ctl" ] ||
  { echo "No Linux ombrelctl to compare with: build a preset first (scripts/test.sh builds asan)" >&2; exit 1; }
scripts/windows_ctl_compare.sh "$bin" "$linux_ctl" "$wine"

echo "== the shared archive: ombrelctl.exe on PostgreSQL"
if [ "$psql_status" -eq 0 ]; then
  pg_status=0
  scripts/windows_psql_check.sh "$bin" "$linux_ctl" "$wine" || pg_status=$?
  if [ "$pg_status" -eq 77 ]; then
    echo "No PostgreSQL server here: the shared archive on Windows is NOT checked" >&2
  elif [ "$pg_status" -ne 0 ]; then
    exit "$pg_status"
  fi
fi

echo "== the installer and the portable .zip"
OMBREL_NSIS_COMPRESSOR=zlib scripts/windows_package.sh "$build" "$portable"
scripts/windows_installer_check.sh "$build" "$wine"

echo "== ombrel.exe on Xvfb with the windows platform"
if command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v xdotool >/dev/null &&
   command -v pdftotext >/dev/null; then
  python3 scripts/windows_gui_check.py "$bin" "$build/ombrel-pipe-client.exe" "$wine" "$build/artifacts"
else
  echo "No Xvfb, xwd, xdotool or pdftotext: the check on the windows platform is left out" \
       "(scripts/install_dependencies.sh test)"
fi

echo "Windows check passed in $(($(seconds) - started)) s"
