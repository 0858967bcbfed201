# kelvo_precompiled_headers(<target> <headers...> [CLANG <headers...>])
#                                      (each <system header> or a path under src/)
#
# Compiles the named headers once per target and makes every compile of the target start from
# them. Only for targets whose many compiles each read the same dear headers, and only where a
# measurement of the whole target (its compiles and the header's own, `scripts/build-cost
# --targets`) shows a cut: under GCC a precompiled header costs about 20 CPU-s and 700-800 MB to
# build whatever it holds, and each compile maps all of it, so a target of a few compiles, or a
# header of everything (<QtWidgets>), comes out dearer. Under clang the same headers cost 3-4
# CPU-s and about 300 MB.

# clang finds <header>.pch beside a header it is told to include, as GCC finds its .gch: so the
# header is named with the driver's own -include, which ccache sees and names relative to its
# base folder, not CMake's -Xclang -include with the header's absolute path.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Winvalid-pch -include <PCH_HEADER>)
endif()

option(KELVO_PCH "Use the precompiled headers of the targets that measured cheaper with them" ON)
# GCC 12 reports false out-of-bounds, overlap and uninitialised-use warnings inside the standard
# library's inlined string code in files compiled with a precompiled header (the same code
# compiles clean without one); -Werror would turn them into failures, so those warnings are off
# in such targets.
set(kelvo_pch_false_warnings
  $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-maybe-uninitialized>)

function(kelvo_precompiled_headers target)
  if(NOT KELVO_PCH)
    return()
  endif()
  # The headers after CLANG only under clang, whose precompiled headers cost a fraction of GCC's
  # to compile and hold and are read lazily, a declaration when a file first names it.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "CLANG")
  set(named ${ARG_UNPARSED_ARGUMENTS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND named ${ARG_CLANG})
  endif()
  set(headers "")
  foreach(header IN LISTS named)
    # <header> as it stands, a project header named from src/ as the sources include it: quoted,
    # so the generated header names no folder of this clone and ccache keys it alike in all.
    if(NOT header MATCHES "^<")
      if(NOT EXISTS "${PROJECT_SOURCE_DIR}/src/${header}")
        message(FATAL_ERROR "No header src/${header} for the precompiled header of ${target}.")
      endif()
      set(header "\"${header}\"")
    endif()
    list(APPEND headers "${header}")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  # A precompiled header is written from the compiler's whole heap, so a compile that never
  # collects (see the collector's threshold in CMakeLists.txt) writes and holds more: these keep
  # the compiler's own threshold, which comes last and wins.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/CMakeFiles/${target}.dir/cmake_pch.hxx.cxx"
      TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "--param=ggc-min-heapsize=131072;--param=ggc-min-expand=100")
  endif()
  target_compile_options(${target} PRIVATE
    ${kelvo_pch_false_warnings})
  # Without the times of the headers it read in a clang precompiled header, as ccache's manual
  # asks of the precompiled headers it sees.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# kelvo_shared_precompiled_headers(<name> LIBS <libraries...> HEADERS <headers...>
#                                  [CLANG_HEADERS <headers...>] USERS <targets...>)
#
# One precompiled header for many small targets that read the same headers with the same flags
# (the window app's test programs: a handful of compiles each, too few to pay for a header of
# their own): <name> is a library of one empty file that links LIBS and compiles the header;
# each of USERS starts its compiles from it.
function(kelvo_shared_precompiled_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBS;HEADERS;CLANG_HEADERS;USERS")
  if(NOT KELVO_PCH)
    return()
  endif()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Compiles the precompiled header of ${name}'s users.\n")
  add_library(${name} OBJECT "${source}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  kelvo_precompiled_headers(${name} ${ARG_HEADERS} CLANG ${ARG_CLANG_HEADERS})
  foreach(target IN LISTS ARG_USERS)
    # A user links LIBS too: GCC takes a precompiled header only where the macros it read
    # (QTest's QT_TESTCASE_BUILDDIR) are defined as they were.
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${target} REUSE_FROM ${name})
    target_compile_options(${target} PRIVATE
      ${kelvo_pch_false_warnings})
  endforeach()
endfunction()
