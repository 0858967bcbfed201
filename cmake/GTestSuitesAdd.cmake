# Run by CTest when it reads the tests of a folder (see GTestSuites.cmake): lists the suites of
# one test program and adds them as at most four tests. Reads kelvo_suites_program,
# kelvo_suites_prefix and kelvo_suites_properties.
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

# "Suite." or "Prefix/Suite/0.  # TypeParam = ..." at the start of a line, its tests indented
# under it ("  Test" or "  Case/0  # GetParam() = ..."). Semicolons in parameter comments would
# split the lines of a CMake list, so they go first. The units shared out are the suites (each
# run as "Suite.*"), or the tests by their full names when the program asks for groups of tests.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(units "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT kelvo_suites_test_groups)
      list(APPEND units "${suite}.*")
    endif()
  elseif(kelvo_suites_test_groups AND suite AND line MATCHES "^  ([^ #]+)")
    list(APPEND units "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

# Four tests per program (or the groups it asks for), each a run of consecutive units.
list(LENGTH units count)
set(groups 4)
if(kelvo_suites_test_groups)
  set(groups ${kelvo_suites_test_groups})
endif()
if(count LESS groups)
  set(groups ${count})
endif()
set(first 0)
set(group 0)
while(group LESS groups)
  math(EXPR group "${group} + 1")
  math(EXPR last "${count} * ${group} / ${groups} - 1")
  math(EXPR length "${last} - ${first} + 1")
  list(SUBLIST units ${first} ${length} picked)
  list(GET picked 0 opening)
  string(REGEX REPLACE "\\.\\*$" "" opening "${opening}")
  set(name "${kelvo_suites_prefix}.${opening}")
  if(length GREATER 1)
    math(EXPR others "${length} - 1")
    string(APPEND name "+${others}")
  endif()
  string(JOIN ":" filter ${picked})
  add_test("${name}" "${kelvo_suites_program}" "--gtest_filter=${filter}")
  if(kelvo_suites_properties)
    set_tests_properties("${name}" PROPERTIES ${kelvo_suites_properties})
  endif()
  math(EXPR first "${last} + 1")
endwhile()
