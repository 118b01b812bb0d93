# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time: writes the desktop entry for the prefix actually
# installed to and installs it. Set by OmbrelInstall.cmake beforehand:
# OMBREL_DESKTOP_TEMPLATE, OMBREL_DESKTOP_STAGING, OMBREL_BINDIR, OMBREL_DATADIR.
cmake_path(ABSOLUTE_PATH OMBREL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH OMBREL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE datadir)
set(OMBREL_EXEC "${bindir}/ombrel")
configure_file("${OMBREL_DESKTOP_TEMPLATE}" "${OMBREL_DESKTOP_STAGING}/ombrel.desktop" @ONLY)
file(INSTALL "${OMBREL_DESKTOP_STAGING}/ombrel.desktop" DESTINATION "${datadir}/applications")
