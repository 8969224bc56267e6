# The project's target helpers. Every library and test program made with them
# gets the same treatment: precompiled heavy headers, and (test programs)
# tests grouped into a few ctest entries.

set(VELTRO_TEST_FILES_PER_ENTRY 6 CACHE STRING
    "Test source files per ctest entry: a test program is split into that many shards")
set(VELTRO_TEST_ENTRY_TIMEOUT 1800 CACHE STRING
    "Seconds one ctest entry (a shard of a test program) may take")

# Headers that nearly every unity batch pulls in. A batch of 64 files parses
# each header it reaches once, so what costs a cold build is what every batch
# parses again: the JSON library (in 49 of the 67 batches, headers
# themselves use <nlohmann/json_fwd.hpp>) and <filesystem> (in 60), with the
# standard headers they and many batches bring. Loading a precompiled header is
# lazy, so a batch that uses none of them pays little for them.
set(_veltro_pch_headers
  <algorithm> <atomic> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <sstream> <string> <string_view> <unordered_map> <variant> <vector> <nlohmann/json.hpp>)
set(_veltro_test_pch_headers <gtest/gtest.h> <gmock/gmock.h>)
# The window's widgets, for the targets that build on Qt (the Pic kind below):
# the window library, its tests and the journeys each parse them in every batch.
set(_veltro_qt_pch_headers
  <QApplication> <QEvent> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap>
  <QPointer> <QPushButton> <QScrollBar> <QString> <QTimer> <QWidget>)

# veltro_precompile(<target> [TESTS] [FLAGS <kind>])
# Precompiles the heavy headers for <target>; TESTS adds GoogleTest's, a kind
# built on Qt (FLAGS with Pic) the widgets'. The
# targets of one kind share one precompiled header instead of each compiling
# the same headers again. GCC takes a header only into a compile with the same
# code generation flags, and only where every macro defined when it was made
# is defined alike: each kind's header is therefore made by a target of its
# own that defines nothing beyond what every target of the kind defines
# (GoogleTest's for the tests, Qt Widgets' for the Qt kinds), with the flags its dependencies bring (FLAGS,
# from _veltro_pch_flags). A header GCC cannot take is read as text instead,
# with a warning (-Winvalid-pch).
# CMake already makes Clang's headers with -fpch-instantiate-templates. Clang's
# -fpch-codegen (the headers' inline functions compiled once, into an object
# every target taking the header links) was tried on the sanitizer build: the
# batches spent 1-4 % less, the six objects took most of that back (two cold
# builds on two cores each, beside the same build without it: 1226 s of
# processor time against 1221 s, 1281 s against 1296 s), the compiler cache cannot
# keep those objects, and the object's unused functions need --gc-sections
# (some call GoogleTest printers its library lacks). It is not used.
function(veltro_precompile target)
  cmake_parse_arguments(ARG "TESTS" "FLAGS" "" ${ARGN})
  set(headers ${_veltro_pch_headers})
  set(kind Library)
  if(ARG_TESTS)
    list(APPEND headers ${_veltro_test_pch_headers})
    set(kind Tests)
  endif()
  set(owner VeltroPrecompiled${kind}${ARG_FLAGS})
  if(ARG_FLAGS MATCHES "Pic")
    list(APPEND headers ${_veltro_qt_pch_headers})
    # With the widgets precompiled, Qt's lower-case keywords (signals, slots,
    # emit, foreach) would be macros in every file of the kind, and the
    # application's own names (a store's appointment slots) would break. The
    # code uses none of them (no moc), so the kind goes without them.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  endif()
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp")
    target_precompile_headers(${owner} PRIVATE ${headers})
    if(ARG_TESTS)
      target_link_libraries(${owner} PRIVATE GTest::gmock GTest::gtest)
    endif()
    if(ARG_FLAGS MATCHES "Pic")
      set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      find_package(Qt6 REQUIRED COMPONENTS Widgets)
      target_link_libraries(${owner} PRIVATE Qt6::Widgets)
      target_compile_definitions(${owner} PRIVATE QT_NO_KEYWORDS)
    endif()
    if(ARG_FLAGS MATCHES "Pthread")
      target_compile_options(${owner} PRIVATE -pthread)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# The flags that the dependencies bring into a target's compile and that a
# precompiled header must have been made with: Qt's targets add -fPIC, the
# Secret Service library's (GLib's) flags -pthread, which defines _REENTRANT.
function(_veltro_pch_flags out)
  set(flags "")
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^Qt6::|^PlatformQt$|^VeltroBetaProgram$")
      set(pic Pic)
    elseif(dep STREQUAL "PkgConfig::SECRET")
      set(pthread Pthread)
    endif()
  endforeach()
  set(${out} "${pic}${pthread}" PARENT_SCOPE)
endfunction()

# veltro_library(<name> DEPS <targets...> [PRIVATE_DEPS <targets...>]
#                [DEFINES <definitions...>] [EXCLUDE <regex>])
# Builds every .cpp below the calling folder (but those whose path matches
# EXCLUDE) into one library; headers are included from the repository root
# ("Platform/Dispatch/DispatchQueue.hpp").
function(veltro_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;PRIVATE_DEPS;DEFINES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_DEFINES)
    target_compile_definitions(${name} PUBLIC ${ARG_DEFINES})
  endif()
  _veltro_pch_flags(flags ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  veltro_precompile(${name} FLAGS "${flags}")
endfunction()

# veltro_launch_order(<executable>)
# Links a program with the code its launch runs laid out first (release builds
# with lld; see VELTRO_LAUNCH_ORDER in the top CMakeLists.txt). The program
# links again when the list changes.
function(veltro_launch_order target)
  if(VELTRO_LAUNCH_ORDER_FILE)
    target_link_options(${target} PRIVATE "LINKER:--symbol-ordering-file=${VELTRO_LAUNCH_ORDER_FILE}"
                        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VELTRO_LAUNCH_ORDER_FILE}")
  endif()
  if(VELTRO_LINKER_LLD AND VELTRO_LAUNCH_ORDER AND CMAKE_BUILD_TYPE STREQUAL "Release")
    target_link_options(${target} PRIVATE "LINKER:-T,${PROJECT_SOURCE_DIR}/cmake/typenames.ld")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/typenames.ld")
  endif()
endfunction()

# veltro_source_path(<target> <source> <macro> <path>)
# Compiles <source> of <target> with <macro> set to the string <path>. Only
# that file carries the absolute path, so the other files' command lines stay
# the same in every clone and the compiler cache serves them.
function(veltro_source_path target source macro path)
  set_property(SOURCE "${source}" TARGET_DIRECTORY ${target}
    APPEND PROPERTY COMPILE_DEFINITIONS "${macro}=\"${path}\"")
endfunction()

# veltro_tests(<name> <folder> DEPS <targets...> [COST <seconds>])
# One test program per deliverable, built from every .cpp below <folder>
# (which must hold some); every dependency must be a target. The program runs each test in a process of its own
# (tests/support/TestRunner); ctest runs it in shards, one entry per
# VELTRO_TEST_FILES_PER_ENTRY source files, named <name>.<i>of<n>.
# COST is about the seconds one entry takes on a busy two-core machine: ctest
# starts the longest ones first, so that they do not run on alone at the end
# (it keeps a COST over the times it records itself).
function(veltro_tests name folder)
  cmake_parse_arguments(ARG "" "COST" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "veltro_tests(${name}): no test sources below ${folder}")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "veltro_tests(${name}): ${dep} is not a target")
    endif()
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} TestSupport GTest::gmock GTest::gtest)
  _veltro_pch_flags(flags ${ARG_DEPS})
  veltro_precompile(${name} TESTS FLAGS "${flags}")
  if(VELTRO_UNITY_TEST_BATCH_SIZE)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VELTRO_UNITY_TEST_BATCH_SIZE})
  endif()

  list(LENGTH sources count)
  math(EXPR shards "(${count} + ${VELTRO_TEST_FILES_PER_ENTRY} - 1) / ${VELTRO_TEST_FILES_PER_ENTRY}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(entry "${name}.${number}of${shards}")
    add_test(NAME ${entry} COMMAND ${name})
    set_tests_properties(${entry} PROPERTIES
      TIMEOUT ${VELTRO_TEST_ENTRY_TIMEOUT}
      LABELS ${name}
      ENVIRONMENT "VELTRO_TEST=1;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    if(ARG_COST)
      set_tests_properties(${entry} PROPERTIES COST ${ARG_COST})
    endif()
  endforeach()
endfunction()

# veltro_journeys(<name> <folder> DEPS <targets...> [COST <seconds>])
# The journeys' program, built from every .cpp below <folder>; one ctest entry
# per file of <folder>'s top level (its test suite is named after the file),
# each with the time a whole journey may take. COST as for veltro_tests. A journey runs the whole desktop
# stack (the X and GL drivers, D-Bus, fonts), whose libraries keep memory they
# never free past the program's end: the leak check is left to the unit tests.
set(VELTRO_JOURNEY_TIMEOUT 420 CACHE STRING "Seconds one journey may take")
function(veltro_journeys name folder)
  cmake_parse_arguments(ARG "" "COST" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  file(GLOB journeys CONFIGURE_DEPENDS "${folder}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} TestSupport GTest::gmock GTest::gtest)
  _veltro_pch_flags(flags ${ARG_DEPS})
  veltro_precompile(${name} TESTS FLAGS "${flags}")
  foreach(journey IN LISTS journeys)
    get_filename_component(suite "${journey}" NAME_WE)
    add_test(NAME ${name}.${suite} COMMAND ${name} "--gtest_filter=${suite}.*")
    set_tests_properties(${name}.${suite} PROPERTIES
      TIMEOUT ${VELTRO_TEST_ENTRY_TIMEOUT}
      LABELS ${name}
      ENVIRONMENT "VELTRO_TEST=1;VELTRO_TEST_TIMEOUT=${VELTRO_JOURNEY_TIMEOUT};ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=0:detect_stack_use_after_return=1")
    if(ARG_COST)
      set_tests_properties(${name}.${suite} PROPERTIES COST ${ARG_COST})
    endif()
  endforeach()
endfunction()
