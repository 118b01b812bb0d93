# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place: the tool and ombrelctl, the hardware test's
# images, a desktop entry with its icons and AppStream metainfo, the man
# pages in English and French, and the udev rule that lets the user at the
# seat open the Ombrel.
include(GNUInstallDirs)

option(OMBREL_INSTALL_UHID
  "Install ombrel-uhid, the developer's bridge that shows a virtual Ombrel to the kernel" OFF)

# On Windows the tool's data lies beside ombrel.exe, as windeployqt lays it out.
if(WIN32)
  set(OMBREL_DATA_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(OMBREL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ombrel)
endif()

if(TARGET ombrel)
  install(TARGETS ombrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The tool finds its data from its own place, wherever the prefix is:
  # the hardware test's pictures when the working directory has none.
  file(RELATIVE_PATH OMBREL_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${OMBREL_DATA_DIR})
  if(OMBREL_DATA_FROM_BINDIR STREQUAL "")
    set(OMBREL_DATA_FROM_BINDIR .)
  endif()
  target_compile_definitions(ombrel PRIVATE OMBREL_DATA_FROM_BINDIR="${OMBREL_DATA_FROM_BINDIR}")
endif()
if(TARGET ombrel_history_loader)
  # The history module lies in the tool's own folder of the library
  # directory (beside ombrel.exe on Windows), found from the executable.
  # The loader looks there even in a build without the module, to say so.
  if(WIN32)
    set(OMBREL_MODULE_DIR ${CMAKE_INSTALL_BINDIR})
  else()
    set(OMBREL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/ombrel)
  endif()
  if(TARGET ombrel_history_module)
    install(TARGETS ombrel_history_module LIBRARY DESTINATION ${OMBREL_MODULE_DIR}
            RUNTIME DESTINATION ${OMBREL_MODULE_DIR})
  endif()
  file(RELATIVE_PATH OMBREL_MODULE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${OMBREL_MODULE_DIR})
  if(OMBREL_MODULE_FROM_BINDIR STREQUAL "")
    set(OMBREL_MODULE_FROM_BINDIR .)
  endif()
  target_compile_definitions(ombrel_history_loader PRIVATE
    OMBREL_MODULE_FROM_BINDIR="${OMBREL_MODULE_FROM_BINDIR}")
endif()
if(TARGET ombrelctl)
  install(TARGETS ombrelctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET ombrelctl AND NOT WIN32)
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/ombrelctl.1.in
                 ${PROJECT_BINARY_DIR}/man/ombrelctl.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/ombrelctl.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/fr/ombrelctl.1.in
                 ${PROJECT_BINARY_DIR}/man/fr/ombrelctl.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/fr/ombrelctl.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
endif()
# Where bash-completion, zsh and fish load a command's completion on first use.
if(NOT WIN32)
  foreach(command IN ITEMS ombrelctl ombrel)
    if(TARGET ${command})
      install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/${command}.bash
              DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${command})
      install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/_${command}
              DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
      install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/${command}.fish
              DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
    endif()
  endforeach()
endif()
if(TARGET ombrel-uhid)
  # Its pages are made even when the bridge stays out, so the install check lints them.
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/ombrel-uhid.1.in
                 ${PROJECT_BINARY_DIR}/man/ombrel-uhid.1 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/fr/ombrel-uhid.1.in
                 ${PROJECT_BINARY_DIR}/man/fr/ombrel-uhid.1 @ONLY)
endif()
if(OMBREL_INSTALL_UHID AND TARGET ombrel-uhid)
  install(TARGETS ombrel-uhid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/man/ombrel-uhid.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/man/fr/ombrel-uhid.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Images DESTINATION ${OMBREL_DATA_DIR})

# Windows: the programs' resources, and Qt and the MinGW runtime beside them.
if(WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/OmbrelWindowsResources.cmake)
  include(${PROJECT_SOURCE_DIR}/cmake/OmbrelWindowsDeploy.cmake)
  return()
endif()

# The entry names an absolute path, which is known only at install time
# (`cmake --install --prefix` may move it).
install(CODE "
  set(OMBREL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/resources/desktop/ombrel.desktop.in\")
  set(OMBREL_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/desktop\")
  set(OMBREL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(OMBREL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

set(OMBREL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ombrel_${size}.png
          DESTINATION ${OMBREL_ICON_DIR}/${size}x${size}/apps RENAME ombrel.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ombrel.svg
        DESTINATION ${OMBREL_ICON_DIR}/scalable/apps)

# Its release entry carries the version and day set in the top CMakeLists.txt.
configure_file(${PROJECT_SOURCE_DIR}/resources/metainfo/ch.ombrel.configurator.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/metainfo/ch.ombrel.configurator.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/metainfo/ch.ombrel.configurator.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/ombrel.1.in ${PROJECT_BINARY_DIR}/man/ombrel.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/ombrel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/fr/ombrel.1.in ${PROJECT_BINARY_DIR}/man/fr/ombrel.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/fr/ombrel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)

# udev reads <prefix>/lib/udev/rules.d, never a multiarch library folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/udev/70-ombrel.rules DESTINATION lib/udev/rules.d)
