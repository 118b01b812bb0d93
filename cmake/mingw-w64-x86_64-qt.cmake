# SPDX-License-Identifier: GPL-3.0-or-later
# The MinGW-w64 cross build against Qt for Windows (scripts/get_qt_windows.sh):
# Qt's toolchain file chain-loads this one. Qt's DLLs link MinGW's runtime
# DLLs, so our programs do too; packages are searched in the cross root only.
set(OMBREL_MINGW_SHARED_RUNTIME ON)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
