# What `cmake --install` puts beside the binary: the hardware test's images,
# a desktop entry that starts the tool where it finds them, the icon, and
# the udev rule that lets the user at the seat open the Ombrel.
include(GNUInstallDirs)

# The hardware test loads Images/<name>.bmp relative to the working
# directory, so the images go to a folder the desktop entry starts in.
set(OMBREL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ombrel)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Images DESTINATION ${OMBREL_DATA_DIR})

# The entry names absolute paths, which are known only at install time
# (`cmake --install --prefix` may move them).
install(CODE "
  set(OMBREL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/resources/desktop/ombrel.desktop.in\")
  set(OMBREL_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/desktop\")
  set(OMBREL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(OMBREL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

foreach(size IN ITEMS 16 32 64)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ombrel_icon_${size}.xpm
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ombrel.xpm)
endforeach()

# udev reads <prefix>/lib/udev/rules.d, never a multiarch library folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/udev/70-ombrel.rules DESTINATION lib/udev/rules.d)
