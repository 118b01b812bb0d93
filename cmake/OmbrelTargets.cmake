# SPDX-License-Identifier: GPL-3.0-or-later
# Every .cpp in DIRS (relative to the current source directory), less the
# files in UNIX_ONLY when the target is not a UNIX system.
function(ombrel_sources out)
  cmake_parse_arguments(ARG "" "" "DIRS;UNIX_ONLY" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT UNIX)
    # DIRS "." globs ".../tests/app/./name.cpp": compared without the "./".
    list(TRANSFORM sources REPLACE "/\\./" "/")
    list(TRANSFORM ARG_UNIX_ONLY PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources ${ARG_UNIX_ONLY})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# With OMBREL_UNITY, NAME's sources are compiled in batches: each batch
# parses the shared headers (GoogleTest, Qt, the JSON library) once.
function(ombrel_unity name)
  if(OMBREL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${OMBREL_UNITY_BATCH_SIZE})
  endif()
endfunction()

# ombrel_header_root(OUT NAME DIRS dir...)
# The include root of NAME: a folder of its own under the build tree holding
# links to the headers of DIRS (relative to src/), at the paths they are
# included by. A target that is handed only the roots of what it links cannot
# include the headers of anything else: the compiler does not find them.
function(ombrel_header_root out name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
      "${PROJECT_SOURCE_DIR}/src/${dir}/*.h")
    foreach(header IN LISTS headers)
      get_filename_component(folder ${root}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${root}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# ombrel_library(NAME DIRS dir... [UNIX_ONLY file...] [DEPS target...] [QT])
# A static library of every .cpp in DIRS. With no source yet it is an
# interface library, so the tree builds while parts are still being written.
# It sees its own headers and those of DEPS (and theirs), nothing else.
function(ombrel_library name)
  cmake_parse_arguments(ARG "QT" "" "DIRS;UNIX_ONLY;DEPS" ${ARGN})
  ombrel_sources(sources DIRS ${ARG_DIRS} UNIX_ONLY ${ARG_UNIX_ONLY})
  ombrel_header_root(root ${name} DIRS ${ARG_DIRS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    ombrel_unity(${name})
    if(ARG_QT)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# ombrel_executable_headers(NAME DIRS dir...)
# An executable's own headers: it sees them and those of what it links.
function(ombrel_executable_headers name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  ombrel_header_root(root ${name} DIRS ${ARG_DIRS})
  target_include_directories(${name} PRIVATE ${root})
endfunction()

# Test programs of the Qt binding parse Qt Widgets in every file: there a
# precompiled header pays (about a quarter of each file's compile time).
# Elsewhere building it costs more than it saves.
function(ombrel_test_precompiled_headers name)
  if(NOT OMBREL_PCH OR NOT "Qt6::Widgets" IN_LIST ARGN)
    return()
  endif()
  set(headers <gtest/gtest.h> <gmock/gmock.h> <QtWidgets/QtWidgets>)
  if("Qt6::Test" IN_LIST ARGN)
    list(APPEND headers <QtTest/QtTest>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# ombrel_test(NAME DIRS dir... [UNIX_ONLY file...] DEPS target... [QT])
# One GoogleTest executable of every .cpp in DIRS, registered with CTest.
function(ombrel_test name)
  cmake_parse_arguments(ARG "QT" "" "DIRS;UNIX_ONLY;DEPS" ${ARGN})
  ombrel_sources(sources DIRS ${ARG_DIRS} UNIX_ONLY ${ARG_UNIX_ONLY})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_QT)
    # Qt tests bring their own main, which creates the QApplication.
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  ombrel_test_precompiled_headers(${name} ${ARG_DEPS})
  ombrel_unity(${name})
  if(CMAKE_CROSSCOMPILING)
    # One emulator start per executable, not per case: wine starts slowly.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS cross)
    return()
  endif()
  gtest_discover_tests(${name}
    # One variable only: the discovery script passes a list's items as separate
    # arguments. The Qt tests' main chooses offscreen by itself.
    PROPERTIES ENVIRONMENT "LANG=C.UTF-8"
    DISCOVERY_TIMEOUT 60
    # Parameters print as raw bytes; their names are stable.
    NO_PRETTY_VALUES)
endfunction()
