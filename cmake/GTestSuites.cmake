# kelvo_gtest_suites(<target> [GROUPS <n>] [PROPERTIES <name> <value>...])
#
# Registers the GoogleTest suites of the test program <target> as at most four CTest tests, each
# a run of consecutive suites named "<target>.<first suite>+<more suites>" and running `<program>
# --gtest_filter=<suite>.*:<suite>.*...`, with the properties given. The suites are listed when
# CTest starts (as gtest_discover_tests' PRE_TEST mode lists tests), so a new test needs no new
# configure.
#
# Why runs of suites and not tests: a window app test program takes about 70 ms of CPU to start
# (Qt, its platform plugin, fonts), more than most of its tests take to run. One process per test
# spent more of a test run starting programs than testing; one per suite still took the tests
# beside the snapshot runs 105 CPU-s, against 65 for each program run whole, while four per
# program keep the cores of a larger machine busy (the core's tests alone take 16 CPU-s). A
# suite's tests share a fixture's type and run together, as they do when the program runs whole,
# which every such program is checked to pass. Programs whose single tests run for tens of
# seconds (the snapshot runs) keep one CTest test per test through gtest_discover_tests, so CTest
# can spread them over the cores.
#
# GROUPS <n> splits the program into <n> runs of consecutive tests instead, named after their
# first test: for a program one of whose suites is most of its time (the sheet sweep's hundred
# parametrized sheets), so that no run of it waits alone on one core for the rest to finish and
# each run stays well inside its timeout on two busy cores.
#
# A suite whose every test skips itself is reported as passed, with the skip in its output.
function(kelvo_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "GROUPS" "PROPERTIES")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  # Bracket arguments keep the values as they are; each property is one name and one value.
  set(properties "")
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${item}]==]")
  endforeach()
  file(GENERATE OUTPUT "${script}" CONTENT
"set(kelvo_suites_program [==[$<TARGET_FILE:${target}>]==])
set(kelvo_suites_prefix [==[${target}]==])
set(kelvo_suites_test_groups [==[${ARG_GROUPS}]==])
set(kelvo_suites_properties${properties})
include([==[${PROJECT_SOURCE_DIR}/cmake/GTestSuitesAdd.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
