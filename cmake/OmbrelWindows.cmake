# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build takes from outside: nlohmann_json (header-only) and,
# when one is at hand, hidapi.

# Windows packages come from the cross root only: Qt's toolchain file lets
# CMake search the build machine's packages too, whose include folder
# (/usr/include, with its C library) must never reach the cross-compiler.
find_package(nlohmann_json 3 QUIET ONLY_CMAKE_FIND_ROOT_PATH)
if(NOT nlohmann_json_FOUND AND CMAKE_CROSSCOMPILING)
  # The build machine's headers would bring its C library along: only the
  # nlohmann folder is made visible to the cross-compiler.
  find_path(OMBREL_HOST_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT OMBREL_HOST_NLOHMANN_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found (Debian: nlohmann-json3-dev)")
  endif()
  set(headers ${CMAKE_BINARY_DIR}/host_headers)
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${OMBREL_HOST_NLOHMANN_DIR}/nlohmann ${headers}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${headers})
elseif(NOT nlohmann_json_FOUND)
  find_package(nlohmann_json 3 REQUIRED ONLY_CMAKE_FIND_ROOT_PATH)
endif()

# The programs' icon and version resources go through windres.
enable_language(RC)

set(OMBREL_HIDAPI_TARGET "")
find_package(hidapi CONFIG QUIET ONLY_CMAKE_FIND_ROOT_PATH)
if(TARGET hidapi::winapi)
  set(OMBREL_HIDAPI_TARGET hidapi::winapi)
elseif(TARGET hidapi::hidapi)
  set(OMBREL_HIDAPI_TARGET hidapi::hidapi)
endif()

# Without a packaged hidapi, its Windows backend is built from hidapi's own
# sources (the Windows check fetches Debian's hidapi source package): one C
# file that loads hid.dll and cfgmgr32.dll itself.
set(OMBREL_HIDAPI_SOURCE_DIR "${CMAKE_BINARY_DIR}/hidapi-source" CACHE PATH
  "hidapi's sources (with windows/hid.c), built when no hidapi package is found")
if(NOT OMBREL_HIDAPI_TARGET AND EXISTS "${OMBREL_HIDAPI_SOURCE_DIR}/windows/hid.c")
  enable_language(C)
  add_library(ombrel_hidapi_winapi STATIC "${OMBREL_HIDAPI_SOURCE_DIR}/windows/hid.c")
  # Its own code with its own warnings, not ours as errors.
  set_target_properties(ombrel_hidapi_winapi PROPERTIES COMPILE_OPTIONS "-w")
  target_include_directories(ombrel_hidapi_winapi
    SYSTEM PUBLIC "${OMBREL_HIDAPI_SOURCE_DIR}"
    PRIVATE "${OMBREL_HIDAPI_SOURCE_DIR}/hidapi")
  set(OMBREL_HIDAPI_TARGET ombrel_hidapi_winapi)
endif()
