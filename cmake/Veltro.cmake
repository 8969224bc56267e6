# veltro_library(<name> DEPS <targets...>)
# Builds every .cpp below the calling folder into one library; headers are
# included from the repository root ("Platform/Dispatch/DispatchQueue.hpp").
function(veltro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;DEFINES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_DEFINES)
    target_compile_definitions(${name} PUBLIC ${ARG_DEFINES})
  endif()
endfunction()

# veltro_tests(<name> <folder> DEPS <targets...>)
# One test program per deliverable, built from every .cpp below <folder>.
function(veltro_tests name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} TestSupport GTest::gmock GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 ENVIRONMENT "VELTRO_TEST=1")
endfunction()
