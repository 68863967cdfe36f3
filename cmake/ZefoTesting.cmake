include(GoogleTest)

# zefo_add_test(name SOURCES ... DEPS ...): one GoogleTest executable per module,
# each TEST registered with CTest on its own, and each case of a TEST_P under the name
# its INSTANTIATE_TEST_SUITE_P gives it (".../unitA_01", not the printed value). The
# shared main sets the dummy SDL drivers, so a plain ctest run needs no environment of
# its own.
function(zefo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zefo_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZEFO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  zefo_set_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       NO_PRETTY_VALUES)
endfunction()
