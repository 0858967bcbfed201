# kelvo_unity_batches(<target> SIZE <n> [SIZES <folder>=<n>...] [ALONE <file names...>]
#                     [SPLIT <file names...>] SOURCES <files...>)
#
# Compiles the target's .cpp files in unity batches, one translation unit per batch, so the
# headers they share are read and their templates instantiated once per batch. A batch holds
# files of one folder only (one area of the core, one area's tests) and at most SIZE files
# (SIZES sets it for the named folders whose files cost more, or less, than most): sized so
# that no batch costs more than about 20 CPU-s or 800 MB to compile (`scripts/build-cost`).
# Sizes tuned one target at a time left most batches far below that: twice the files in every
# target's batches took a cold build's compiles about 250 CPU-s lower, its dearest batches
# still under 15 CPU-s; the few that passed 800 MB are cut with SPLIT.
#
# Batches are cut where the files of a folder, in name order, reach a file whose name hashes
# to a boundary (one in SIZE) once the batch is half full, or where it is full. So a new file joins the
# batch around it and leaves the other batches, their objects and ccache's entries, as they
# were; a fixed count of batches per folder would deal every file out anew.
#
# ALONE names files that cost too much to share a batch (their own compile is near the limit):
# they compile on their own. SPLIT names files that start a batch: each cuts the batch that
# holds it in two there (a batch whose files together pass the budget, cut where its cost
# halves; or before and after one dear file) and leaves every other batch as it was. Files in
# a batch share one translation unit: file-local helpers need names of their own within their
# folder.
option(KELVO_UNITY_BUILD "Compile the core and the tests in unity batches" ON)

function(kelvo_unity_batches target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SIZE" "SIZES;ALONE;SPLIT;SOURCES")
  if(NOT KELVO_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(entry IN LISTS ARG_SIZES)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 size)
    set(size_${folder} ${size})
  endforeach()
  set(folders "")
  foreach(file IN LISTS ARG_SOURCES)
    if(NOT file MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(file "${file}" ABSOLUTE)
    get_filename_component(base "${file}" NAME)
    if(base IN_LIST ARG_ALONE)
      set_property(SOURCE "${file}" TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND files_${key} "${file}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    get_filename_component(name "${folder}" NAME)
    file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${group}" group)
    set(size ${ARG_SIZE})
    if(DEFINED size_${name})
      set(size ${size_${name}})
    endif()
    math(EXPR half "(${size} + 1) / 2")
    list(SORT files_${key})
    set(count 0)
    foreach(file IN LISTS files_${key})
      get_filename_component(base "${file}" NAME)
      string(MD5 hash "${base}")
      string(SUBSTRING "${hash}" 0 7 hash)
      math(EXPR boundary "0x${hash} % ${size}")
      if(count EQUAL size OR (count GREATER_EQUAL half AND boundary EQUAL 0))
        set(count 0)
      endif()
      # Batches are named after their first file, so a new batch renames no other. A split
      # cuts its batch in two and leaves the cuts after it where they were.
      if(count EQUAL 0 OR base IN_LIST ARG_SPLIT)
        string(REGEX REPLACE "\\.cpp$" "" first "${base}")
      endif()
      set_property(SOURCE "${file}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${group}_${first}")
      math(EXPR count "${count} + 1")
    endforeach()
  endforeach()
endfunction()
