# SPDX-License-Identifier: GPL-3.0-or-later
# Windows resources of ombrel.exe and ombrelctl.exe: the tool's icon (an .ico
# made from its PNGs with icoutils' icotool) and a version resource with the
# product name, the project's version and the copyright, through windres.
set(OMBREL_PRODUCT_NAME "Ombrel Configurator")
set(OMBREL_COPYRIGHT "Copyright (C) the Ombrel Configurator developers, GPL-3.0-or-later")

set(OMBREL_ICO "${PROJECT_BINARY_DIR}/windows/ombrel.ico")
set(icon_sizes 16 24 32 48 64 128 256)
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs "${PROJECT_SOURCE_DIR}/resources/icons/ombrel_${size}.png")
endforeach()
find_program(OMBREL_ICOTOOL icotool)
if(OMBREL_ICOTOOL)
  # Made at configure time: a plain file then, which both programs' resources name.
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/windows")
  execute_process(COMMAND ${OMBREL_ICOTOOL} -c -o "${OMBREL_ICO}" ${icon_pngs}
                  RESULT_VARIABLE icotool_failed)
  if(icotool_failed)
    message(FATAL_ERROR "icotool could not make ${OMBREL_ICO}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_pngs})
else()
  message(WARNING "No icotool (Debian: icoutils): ombrel.exe is built without its icon")
endif()

function(ombrel_windows_resource target description)
  set(OMBREL_RC_NAME ${target})
  set(OMBREL_RC_FILE ${target}.exe)
  set(OMBREL_RC_DESCRIPTION "${description}")
  if(OMBREL_ICOTOOL)
    # The first icon of a program is the one Explorer and the Start menu show.
    set(OMBREL_RC_ICON "1 ICON \"${OMBREL_ICO}\"")
  else()
    set(OMBREL_RC_ICON "")
  endif()
  set(rc "${PROJECT_BINARY_DIR}/windows/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
endfunction()

if(TARGET ombrel)
  ombrel_windows_resource(ombrel "Ombrel Configurator")
endif()
if(TARGET ombrelctl)
  ombrel_windows_resource(ombrelctl "Ombrel Configurator command line")
endif()
