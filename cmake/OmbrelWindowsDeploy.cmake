# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows installation needs beside ombrel.exe and ombrelctl.exe, as
# windeployqt lays it out: Qt's DLLs, the platform, style, SQL and image
# plugins in their folders, and MinGW's runtime DLLs. `cmake --install`
# into a folder gives the portable tool, which the installer packs.
if(NOT OMBREL_QT OR NOT TARGET ombrel)
  return()
endif()

set(qt_modules Core Gui Widgets Sql)
if(TARGET ombrel_history_module)
  list(APPEND qt_modules PrintSupport)
endif()
foreach(module IN LISTS qt_modules)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The plugins lie in the prefix the Qt DLLs came from.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_prefix "${qt_core_dll}/../.." ABSOLUTE)
set(qt_plugins "${qt_prefix}/plugins")
foreach(plugin IN ITEMS platforms/qwindows.dll styles/qwindowsvistastyle.dll sqldrivers/qsqlite.dll
                        imageformats/qico.dll imageformats/qgif.dll imageformats/qjpeg.dll)
  if(NOT EXISTS "${qt_plugins}/${plugin}")
    message(FATAL_ERROR "Qt for Windows lacks ${qt_plugins}/${plugin}")
  endif()
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES "${qt_plugins}/${plugin}" DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()
# The shared archive: Qt's PostgreSQL driver and the libpq it loads, built
# for MinGW by scripts/get_psql_windows.sh beside Qt for Windows.
set(OMBREL_WINDOWS_PSQL_DIR "${qt_prefix}-psql" CACHE PATH
  "libpq.dll and plugins/sqldrivers/qsqlpsql.dll for Windows (scripts/get_psql_windows.sh)")
if(EXISTS "${OMBREL_WINDOWS_PSQL_DIR}/plugins/sqldrivers/qsqlpsql.dll"
   AND EXISTS "${OMBREL_WINDOWS_PSQL_DIR}/bin/libpq.dll")
  install(FILES "${OMBREL_WINDOWS_PSQL_DIR}/plugins/sqldrivers/qsqlpsql.dll"
          DESTINATION ${CMAKE_INSTALL_BINDIR}/sqldrivers)
  install(FILES "${OMBREL_WINDOWS_PSQL_DIR}/bin/libpq.dll" DESTINATION ${CMAKE_INSTALL_BINDIR})
  # PostgreSQL's licence asks for its notice beside the library.
  install(FILES "${OMBREL_WINDOWS_PSQL_DIR}/COPYRIGHT.libpq" DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME libpq-COPYRIGHT.txt)
  message(STATUS "Windows build with the shared archive: ${OMBREL_WINDOWS_PSQL_DIR}")
else()
  message(WARNING "Windows build WITHOUT the shared archive: postgresql:// archives are not "
                  "available, no qsqlpsql.dll and libpq.dll in ${OMBREL_WINDOWS_PSQL_DIR} "
                  "(scripts/get_psql_windows.sh builds them; see docs/windows.md)")
endif()

# Qt's own texts (buttons of message boxes and file dialogs) in the tool's
# languages, where the tool looks for them first: translations\ beside the
# executable. Serbian has none of Qt's: the tool carries its own.
set(OMBREL_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
  "Qt's .qm files (Debian: qt6-translations-l10n), deployed for Windows")
foreach(language IN ITEMS de en fr hu it)
  set(qm "${OMBREL_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm")
  if(NOT EXISTS "${qm}")
    message(FATAL_ERROR "${qm} not found (Debian: qt6-translations-l10n)")
  endif()
  install(FILES "${qm}" DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endforeach()

# Where the Qt DLLs find their plugins and nothing of the build machine.
file(WRITE "${PROJECT_BINARY_DIR}/windows/qt.conf" "[Paths]\nPrefix=.\nPlugins=.\n")
install(FILES "${PROJECT_BINARY_DIR}/windows/qt.conf" DESTINATION ${CMAKE_INSTALL_BINDIR})

# MinGW's C++ runtime, from the compiler that built the programs.
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    # Debian keeps winpthread with the target's libraries, not the compiler's.
    find_file(runtime_path_${runtime} ${runtime} PATHS /usr/${OMBREL_MINGW_PREFIX}/lib
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    set(runtime_path "${runtime_path_${runtime}}")
  endif()
  if(NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "MinGW's ${runtime} not found")
  endif()
  install(FILES "${runtime_path}" DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
