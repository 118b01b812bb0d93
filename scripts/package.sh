#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages (ombrel, ombrel-uhid and their -dbgsym) from a
# copy of the tree under build/package/, since dpkg-buildpackage writes them
# beside the source folder, then checks them with lintian: any error or
# warning fails. Prints the path of each .deb on its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_dependencies.sh package

version=$(dpkg-parsechangelog -S Version)
out=build/package
tree=$out/ombrel-$version
rm -rf "$tree" "$out"/*.deb "$out"/*.ddeb "$out"/*.buildinfo "$out"/*.changes
mkdir -p "$tree"
# What git tracks (and new files not ignored), never a build folder.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$tree"

jobs=${OMBREL_PACKAGE_JOBS:-$(nproc)}
log=$out/build.log
echo "Building the packages with $jobs jobs (log: $log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -b -j"$jobs") >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "package.sh: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi
rm -rf "$tree"

changes=$out/ombrel_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
# Overrides, each with its reason, are in debian/*.lintian-overrides.
lintian --fail-on error,warning --display-info "$changes"
ls -1 "$out"/*.deb
