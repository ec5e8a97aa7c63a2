# A subsystem folder: a library of its screens and mechanics (every .cpp in the folder) and, when it has
# any, a test program of its tests/ folder run through the headless harness, linked also with TEST_DEPENDS.
function(zarnavel_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zarnavel_common art asset_catalogue ${ARG_DEPENDS})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  # Scripted coverage walks belong to the asset coverage test of app/.
  list(FILTER tests EXCLUDE REGEX "/coverage_walks\\.cpp$")
  if(tests AND ZARNAVEL_TESTS)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} zarnavel_headless ${ARG_TEST_DEPENDS} GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
