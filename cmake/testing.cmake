# GoogleTest from the machine's sources (Debian's googletest package), built
# with the same compiler as the project, for both builds.
enable_testing()
set(KORVELO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${KORVELO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
if(KORVELO_WINDOWS)
  # Our customisation header for GoogleTest on the win32 thread model, found
  # before GoogleTest's own by it and by every test.
  set(gtest_custom ${PROJECT_SOURCE_DIR}/tests/support/gtest_custom)
  target_include_directories(gtest BEFORE PUBLIC ${gtest_custom})
  target_include_directories(gtest_main BEFORE PRIVATE ${gtest_custom})
endif()

# In the Windows build every test runs under Wine on a private Xvfb: one Wine
# session for the whole ctest run, brought up by its first test and ended by
# its last. Each test that runs Wine requires the fixture korvelo_wine.
if(KORVELO_WINDOWS)
  foreach(step start end)
    add_test(NAME wine_session_${step} COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session ${step})
  endforeach()
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP korvelo_wine)
  set_tests_properties(wine_session_end PROPERTIES FIXTURES_CLEANUP korvelo_wine)
endif()

# korvelo_add_test(NAME SOURCES... LIBS ...): one test program, run by ctest as
# one test (under Wine in the Windows build: one Wine start per program).
function(korvelo_add_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main korvelo_build_flags)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  if(KORVELO_WINDOWS)
    # Wine ends a program whose stack overflows with exit code 0, so the exit
    # code alone would pass it: the run counts when GoogleTest has reached its
    # summary and no test failed.
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED korvelo_wine
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
      FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  endif()
  if(arg_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
  endif()
endfunction()
