#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the portable Windows tool (`cmake --install` of the windows-qt build)
# twice: ombrel-VERSION-windows-x64.zip and, with makensis (Debian: nsis),
# ombrel-VERSION-windows-x64-setup.exe, both in BUILD/packages.
# Usage: windows_package.sh BUILD PORTABLE. OMBREL_NSIS_COMPRESSOR chooses the
# installer's compression (default "/SOLID lzma", the smallest; the check
# takes zlib, minutes quicker to make on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
portable=$(realpath "$2")
source_dir="$portable/bin"
command -v makensis >/dev/null || { echo "No makensis (Debian: nsis)" >&2; exit 1; }
command -v zip >/dev/null || { echo "No zip (Debian: zip)" >&2; exit 1; }
version=$(sed -n 's/^project(ombrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
packages="$build/packages"
mkdir -p "$packages"
name="ombrel-$version-windows-x64"

# The portable .zip: one Ombrel folder, as the installer lays it out.
rm -rf "$packages/zip" "$packages/$name.zip"
mkdir -p "$packages/zip"
cp -r "$source_dir" "$packages/zip/Ombrel"
(cd "$packages/zip" && zip -qr "../$name.zip" Ombrel)
rm -rf "$packages/zip"

# What the installer puts in and its uninstaller takes out, file by file.
files="$packages/files.nsh"
removals="$packages/removals.nsh"
: >"$files"
: >"$removals"
(cd "$source_dir" && find . -type d | sort) | while read -r dir; do
  relative=${dir#./}
  [ "$dir" = . ] && relative=""
  windows_dir=${relative//\//\\}
  echo "SetOutPath \"\$INSTDIR${windows_dir:+\\$windows_dir}\"" >>"$files"
  (cd "$source_dir/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
    echo "File \"$source_dir/${relative:+$relative/}${file#./}\"" >>"$files"
    echo "Delete \"\$INSTDIR${windows_dir:+\\$windows_dir}\\${file#./}\"" >>"$removals"
  done
done
# Folders after their files, the deepest first.
(cd "$source_dir" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  relative=${dir#./}
  echo "RMDir \"\$INSTDIR\\${relative//\//\\}\"" >>"$removals"
done
echo 'SetOutPath "$INSTDIR"' >>"$files"

makensis -V2 -DCOMPRESSOR="${OMBREL_NSIS_COMPRESSOR:-/SOLID lzma}" -DVERSION="$version" -DICON="$build/windows/ombrel.ico" -DSOURCE="$source_dir" -DFILES="$files" -DREMOVALS="$removals" \
  -DOUTFILE="$packages/$name-setup.exe" packaging/windows/ombrel.nsi
echo "Windows packages: $packages/$name-setup.exe and $packages/$name.zip"
