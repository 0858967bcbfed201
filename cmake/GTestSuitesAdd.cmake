# Run by CTest when it reads the tests of a folder (see GTestSuites.cmake): lists the suites of
# one test program and adds one test per suite. Reads kelvo_suites_program, kelvo_suites_prefix
# and kelvo_suites_properties.
if(NOT EXISTS "${kelvo_suites_program}")
  # Not built (yet): one test that fails and names the program, instead of no tests at all.
  add_test("${kelvo_suites_prefix}.NOT_BUILT" "${kelvo_suites_program}")
  return()
endif()

execute_process(COMMAND "${kelvo_suites_program}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
  # A program that cannot list its tests fails as one test, which says why when it runs.
  add_test("${kelvo_suites_prefix}.NOT_LISTED" "${kelvo_suites_program}" --gtest_list_tests)
  return()
endif()

# Only the suites' lines matter: "Suite." or "Prefix/Suite/0.  # TypeParam = ..." at the start
# of a line, their tests indented under them. Semicolons in parameter comments would split the
# lines of a CMake list, so they go first.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${kelvo_suites_prefix}.${suite}")
    add_test("${name}" "${kelvo_suites_program}" "--gtest_filter=${suite}.*")
    if(kelvo_suites_properties)
      set_tests_properties("${name}" PROPERTIES ${kelvo_suites_properties})
    endif()
  endif()
endforeach()
