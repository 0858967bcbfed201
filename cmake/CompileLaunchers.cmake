# The compiler and linker launchers: scripts/compile-cost records the CPU time and peak memory
# of every compile and link in <build>/compile-cost.log (scripts/build-cost prints the slowest),
# then ccache, when there is one, compiles or answers from its cache.
option(KELVO_COMPILE_COST "Record the CPU time and peak memory of every compile and link" ON)

find_program(CCACHE_PROGRAM ccache)
find_program(KELVO_TIME_PROGRAM time PATHS /usr/bin NO_DEFAULT_PATH)

set(kelvo_compile_launcher "")
set(kelvo_link_launcher "")
if(KELVO_COMPILE_COST AND KELVO_TIME_PROGRAM)
  set(kelvo_cost "${PROJECT_SOURCE_DIR}/scripts/compile-cost" "${CMAKE_BINARY_DIR}/compile-cost.log")
  list(APPEND kelvo_compile_launcher ${kelvo_cost})
  list(APPEND kelvo_link_launcher ${kelvo_cost})
elseif(KELVO_COMPILE_COST)
  message(STATUS "No /usr/bin/time (Debian package \"time\"): compile costs are not recorded")
endif()
if(CCACHE_PROGRAM)
  list(APPEND kelvo_compile_launcher "${CCACHE_PROGRAM}")
  # Debug information records the folder each file was compiled in, and ccache keys its entries
  # by that folder; named relative to the checkout, a second clone (CI's) hits the cache too.
  add_compile_options("-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")
endif()
if(kelvo_compile_launcher)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${kelvo_compile_launcher})
endif()
if(kelvo_link_launcher)
  set(CMAKE_CXX_LINKER_LAUNCHER ${kelvo_link_launcher})
endif()
