#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Qt 6.4.2 for Windows (x86_64, MinGW-w64) into DEST (default
# build/qt6-win64) and prints its prefix. It takes the prepared archive from a
# shared/deps/qt6-win64 folder beside the checkout or one of its parents (or
# $OMBREL_QT_WIN64_DIR) after checking its SHA-256; without one it builds Qt
# from Debian 12's qt6-base and sqlite3 source packages (about 33 min on
# 2 cores). Exits 77 when neither can be done here.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
dest=${1:-build/qt6-win64}
jobs=${OMBREL_QT_JOBS:-$(nproc)}
archive_name=qt6-win64-6.4.2-mingw.tar.xz
stamp=$dest/.ombrel-qt-source

skip() {
  echo "Qt for Windows: $*" >&2
  exit 77
}

find_prepared() {
  if [ -n "${OMBREL_QT_WIN64_DIR:-}" ]; then
    echo "$OMBREL_QT_WIN64_DIR"
    return
  fi
  local dir=$repo
  while [ "$dir" != / ]; do
    dir=$(dirname "$dir")
    if [ -f "$dir/shared/deps/qt6-win64/$archive_name" ]; then
      echo "$dir/shared/deps/qt6-win64"
      return
    fi
  done
}

extract_prepared() {
  local from=$1 sum
  (cd "$from" && sha256sum --quiet -c SHA256SUMS) ||
    { echo "Qt for Windows: $from/$archive_name does not match its SHA256SUMS" >&2; exit 1; }
  sum=$(sha256sum "$from/$archive_name" | cut -d' ' -f1)
  # The same archive was unpacked before: nothing to do.
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ]; then
    return
  fi
  rm -rf "$dest.partial" "$dest"
  mkdir -p "$dest.partial"
  tar -xf "$from/$archive_name" -C "$dest.partial" --strip-components=1
  echo "$sum" >"$dest.partial/.ombrel-qt-source"
  mv "$dest.partial" "$dest"
}

# The same configuration as the prepared archive, from Debian's own sources.
build_from_debian() {
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "built from Debian sources" ] && return
  command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "no MinGW-w64 to build it with"
  [ -x /usr/lib/qt6/bin/moc ] || skip "no host Qt tools (qt6-base-dev-tools) to build it with"
  command -v tclsh >/dev/null || skip "no tclsh to make SQLite's amalgamation (Debian: tcl)"
  local work
  work=$(realpath -m "$dest.work")
  mkdir -p "$work/src" "$work/build"
  local qtsrc=$work/src/qt6-base-6.4.2+dfsg
  if [ ! -d "$qtsrc" ]; then
    (cd "$work/src" && apt-get source -qq qt6-base=6.4.2+dfsg-10) ||
      skip "cannot fetch qt6-base's sources (apt-get source; needs a deb-src line)"
  fi
  if [ ! -d "$work/src/sqlite3-3.40.1" ]; then
    (cd "$work/src" && apt-get source -qq sqlite3) || skip "cannot fetch sqlite3's sources"
  fi
  # Debian's qtbase has no SQLite of its own: "-qt-sqlite" needs the amalgamation there.
  if [ ! -f "$qtsrc/src/3rdparty/sqlite/sqlite3.c" ]; then
    mkdir -p "$work/build/sqlite" && (cd "$work/build/sqlite" &&
      "$work/src/sqlite3-3.40.1/configure" --disable-tcl >configure.log 2>&1 &&
      make -j"$jobs" sqlite3.c >make.log 2>&1)
    mkdir -p "$qtsrc/src/3rdparty/sqlite"
    cp "$work/build/sqlite/"{sqlite3.c,sqlite3.h,sqlite3ext.h} "$qtsrc/src/3rdparty/sqlite/"
  fi
  local prefix
  prefix=$(realpath -m "$dest.partial")
  # Qt's own toolchain file, kept in the prefix so that it can move.
  local toolchain=$work/mingw-w64-x86_64-posix.cmake
  cat >"$toolchain" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER   x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER  x86_64-w64-mingw32-windres)
set(CMAKE_AR           /usr/bin/x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/x86_64-w64-mingw32-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
TOOLCHAIN
  rm -rf "$prefix" "$work/build/qtbase"
  mkdir -p "$work/build/qtbase"
  echo "Qt for Windows: building it from Debian's sources in $work (logs there)" >&2
  (cd "$work/build/qtbase" &&
    "$qtsrc/configure" -prefix "$prefix" -release -shared -xplatform win32-g++ -qt-host-path /usr \
      -nomake examples -nomake tests -no-dbus -no-opengl -no-feature-vulkan \
      -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-tabletevent \
      -sql-sqlite -qt-sqlite \
      -no-sql-odbc -no-sql-psql -no-sql-mysql -no-sql-ibase -no-sql-oci -no-sql-db2 \
      -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion \
      -no-icu -no-feature-zstd \
      -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 &&
    cmake --build . --parallel "$jobs" >build.log 2>&1 &&
    cmake --install . --strip >install.log 2>&1) ||
    { echo "Qt for Windows: the build failed; see $work/build/qtbase/*.log" >&2; exit 1; }
  cp "$toolchain" "$prefix/lib/cmake/mingw-w64-x86_64-posix.cmake"
  sed -i "s|set(__qt_initially_configured_toolchain_file \"$toolchain\")|set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/../mingw-w64-x86_64-posix.cmake\")|" \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
  echo "built from Debian sources" >"$prefix/.ombrel-qt-source"
  rm -rf "$dest"
  mv "$prefix" "$dest"
  rm -rf "$work"
}

mkdir -p "$(dirname "$dest")"
prepared=$(find_prepared)
if [ -n "$prepared" ]; then
  extract_prepared "$prepared"
else
  build_from_debian
fi
[ -f "$dest/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "Qt for Windows: $dest is incomplete" >&2; exit 1; }
realpath "$dest"
