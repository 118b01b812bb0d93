#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages the build and the tests need that
# are not there yet. Usage: install_dependencies.sh [build|test|bench|package]...
# (several sets at once install in one apt transaction). test-build is what
# the test trees need to build, the part of test that must come first.
set -euo pipefail
sets=("${@:-build}")
wants() { [[ " ${sets[*]} " == *" $1 "* ]]; }

# The archive needs Qt SQL with its SQLite and PostgreSQL drivers and libpq's
# headers (it bounds each server statement on the connection's socket), the
# history window Qt Print Support (its charts are its own painting), its
# translations lrelease.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libhidapi-dev libudev-dev
          nlohmann-json3-dev fonts-dejavu-core fonts-liberation
          libqt6sql6-sqlite libqt6sql6-psql libpq-dev qt6-tools-dev qt6-l10n-tools
          qt6-tools-dev-tools)
if wants test || wants test-build; then
  # The asan and ci presets link with lld: several times faster than ld.bfd
  # on the sanitized test programs.
  packages+=(libgtest-dev libgmock-dev lld)
fi
if wants test; then
  # The kernel HID test boots Debian's kernel in qemu with a busybox initramfs;
  # the end-to-end tests grab screens with xwd (x11-apps) and read message
  # boxes through the X selection with xclip; the install check validates the
  # AppStream metainfo with appstreamcli, the man page with groff and reads
  # the installed binary's sections with readelf (binutils); the PDF report is
  # read back with pdftotext (poppler-utils); the shared-archive tests start
  # their own PostgreSQL server.
  packages+=(xvfb xauth xdotool x11-apps xclip clang libclang-rt-14-dev
             qemu-system-x86 linux-image-amd64 busybox-static cpio kmod appstream groff-base binutils
             poppler-utils postgresql)
  # The install check lints the man pages with mandoc and the desktop entry
  # with desktop-file-validate.
  packages+=(mandoc desktop-file-utils)
  # The history window's tests read Qt's own texts from Qt's translations.
  packages+=(qt6-translations-l10n)
  # The completion tests drive ombrelctl's and ombrel's completion in zsh and fish.
  packages+=(zsh fish)
  # The Windows check cross-builds the core with MinGW-w64 (posix threads for
  # std::thread), GoogleTest from its sources, and runs the tests under wine64.
  packages+=(g++-mingw-w64-x86-64-posix googletest wine64 wine)
  # The Windows tool: its icon made with icotool, its installer with makensis,
  # its portable archive with zip.
  packages+=(icoutils nsis zip)
fi
if wants package; then
  # scripts/package.sh: debhelper builds the packages (debian/control's
  # Build-Depends are the build set above), lintian checks them; the install
  # test makes a fresh Debian root with debootstrap.
  packages+=(debhelper dpkg-dev lintian debootstrap)
fi
if wants bench; then
  # Google Benchmark for the codec benchmarks; GoogleTest for the soak's stall test.
  packages+=(libbenchmark-dev libgtest-dev libgmock-dev)
fi

# The Windows check builds hidapi's Windows backend from Debian's hidapi
# source package (apt-get source), which needs a deb-src line for main.
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
update_lists=false
if wants test &&
   ! grep -Eqrs '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Enabling Debian's source packages (for hidapi's sources)"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  # From the archive the machine already uses (a local mirror stays local).
  mirrors=$("$(dirname "$0")/debian_mirror.sh" "$codename" | tr '\n' ' ')
  printf '%s\n' "Types: deb-src" "URIs: ${mirrors% }" "Suites: $codename" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  update_lists=true
fi

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  [ "$update_lists" = true ] && "${as_root[@]}" apt-get update -qq
  exit 0
fi

install_options=()
if [ "${CI:-}" = true ]; then
  # A machine made for this one run: dpkg need not sync every file it
  # writes, and nobody reads the manual index man-db rebuilds after each.
  install_options+=(-o Dpkg::Options::=--force-unsafe-io)
  echo "man-db man-db/auto-update boolean false" | "${as_root[@]}" debconf-set-selections
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${install_options[@]}" "${missing[@]}"
