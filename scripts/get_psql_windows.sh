#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the shared archive needs on Windows into DEST (default
# build/qt6-win64-psql, beside Qt for Windows) and prints its path: libpq for
# MinGW-w64 from Debian's postgresql-15 source package (bin/libpq.dll) and
# Qt's PostgreSQL driver against it and Qt for Windows QT
# (plugins/sqldrivers/qsqlpsql.dll), from Debian's qt6-base source package.
# A second run with the same sources and the same Qt does nothing.
# Usage: get_psql_windows.sh [QT [DEST]]. Exits 77 when it cannot be done here.
set -euo pipefail
cd "$(dirname "$0")/.."
qt=$(realpath "${1:-build/qt6-win64}")
dest=$(realpath -m "${2:-build/qt6-win64-psql}")
jobs=${OMBREL_PSQL_JOBS:-$(nproc)}
stamp=$dest/.ombrel-psql-source
qt_version=6.4.2+dfsg-10

skip() {
  echo "PostgreSQL for Windows: $*" >&2
  exit 77
}

[ -f "$qt/bin/qt-cmake" ] || skip "no Qt for Windows in $qt (scripts/get_qt_windows.sh)"
command -v x86_64-w64-mingw32-gcc-posix >/dev/null || skip "no MinGW-w64 (g++-mingw-w64-x86-64-posix)"
command -v ninja >/dev/null || skip "no ninja"
command -v perl >/dev/null || skip "no perl to generate libpq's headers"

# What the result is made of: the source packages, this script, the Qt it links.
postgres_version=$(apt-cache showsrc postgresql-15 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)
[ -n "$postgres_version" ] || skip "no postgresql-15 source package known (needs a deb-src line; scripts/install_dependencies.sh test adds one)"
wanted="postgresql-15 $postgres_version, qt6-base $qt_version, $(sha256sum "$0" | cut -d' ' -f1), Qt $(cat "$qt/.ombrel-qt-source" 2>/dev/null)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ] &&
   [ -f "$dest/bin/libpq.dll" ] && [ -f "$dest/plugins/sqldrivers/qsqlpsql.dll" ]; then
  echo "$dest"
  exit 0
fi

work=$(realpath -m "$dest.work")
rm -rf "$work" "$dest.partial"
mkdir -p "$work/download"
trap 'rm -rf "$work"' EXIT
(cd "$work/download" &&
  apt-get source --download-only -qq "postgresql-15=$postgres_version" >/dev/null 2>&1 &&
  apt-get source --download-only -qq "qt6-base=$qt_version" >/dev/null 2>&1) ||
  skip "cannot fetch the postgresql-15 or qt6-base sources (apt-get source; needs a deb-src line)"

echo "PostgreSQL for Windows: building libpq and qsqlpsql.dll in $work" >&2
log=$work/build.log
failed() {
  tail -n 40 "$log" >&2
  echo "PostgreSQL for Windows: the build failed (the end of its log is above)" >&2
  exit 1
}

# libpq alone: the server, the tools and the static libraries are not built.
# At -O0: a third of -O2's compile time on a cold CI run, and libpq's work
# waits on the network, not on its own code.
mkdir -p "$work/postgres" "$work/postgres-build"
tar -xf "$work"/download/postgresql-15_*.orig.tar.* -C "$work/postgres" --strip-components=1
(cd "$work/postgres-build" &&
  "$work/postgres/configure" --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix CFLAGS=-O0 \
    --without-readline --without-zlib --without-icu --without-openssl --without-ldap \
    --without-gssapi --disable-nls &&
  make -s -j"$jobs" -C src/backend generated-headers &&
  make -s -j"$jobs" -C src/common libpgcommon_shlib.a &&
  make -s -j"$jobs" -C src/port libpgport_shlib.a &&
  make -s -j"$jobs" -C src/interfaces/libpq all-shared-lib) >"$log" 2>&1 || failed

prefix=$dest.partial
mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/include"
cp "$work/postgres/src/interfaces/libpq/"{libpq-fe.h,libpq-events.h} \
   "$work/postgres/src/include/postgres_ext.h" \
   "$work/postgres-build/src/include/"{pg_config.h,pg_config_ext.h} "$prefix/include/"
# On Windows the Makefile's libpq.a is the DLL's import library.
cp "$work/postgres-build/src/interfaces/libpq/libpq.a" "$prefix/lib/libpq.dll.a"
x86_64-w64-mingw32-strip -o "$prefix/bin/libpq.dll" "$work/postgres-build/src/interfaces/libpq/libpq.dll"
cp "$work/postgres/COPYRIGHT" "$prefix/COPYRIGHT.libpq"

# Qt's SQL drivers are a CMake project of their own: only PostgreSQL's is made.
drivers=qtbase-everywhere-src-6.4.2/src/plugins/sqldrivers
tar -xf "$work"/download/qt6-base_*.orig.tar.* -C "$work" \
  qtbase-everywhere-src-6.4.2/.cmake.conf --wildcards "$drivers/*"
("$qt/bin/qt-cmake" -S "$work/$drivers" -B "$work/drivers-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_odbc=OFF \
    -DFEATURE_sql_mysql=OFF -DPostgreSQL_INCLUDE_DIR="$prefix/include" \
    -DPostgreSQL_LIBRARY="$prefix/lib/libpq.dll.a" -DCMAKE_INSTALL_PREFIX="$work/drivers" &&
  cmake --build "$work/drivers-build" --parallel "$jobs" &&
  cmake --install "$work/drivers-build" --strip) >>"$log" 2>&1 || failed
[ -f "$work/drivers/plugins/sqldrivers/qsqlpsql.dll" ] ||
  { echo "PostgreSQL for Windows: Qt's build made no qsqlpsql.dll" >&2; exit 1; }
mkdir -p "$prefix/plugins/sqldrivers"
cp "$work/drivers/plugins/sqldrivers/qsqlpsql.dll" "$prefix/plugins/sqldrivers/"

echo "$wanted" >"$prefix/.ombrel-psql-source"
rm -rf "$dest"
mv "$prefix" "$dest"
echo "$dest"
