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
# The test build (KELVO_OPTIMISE=OFF) under clang doubles every size: unoptimised, a batch's
# compile is mostly reading its headers and instantiating templates, which a batch does once, and
# its dearest batch came to 10 CPU-s and 560 MB. Its compiles came to 387 from 450, and 9 % less
# CPU time. GCC keeps the sizes: its doubled batches reached 880 MB.
#
# ALONE names files that cost too much to share a batch (their own compile is near the limit):
# they compile on their own. SPLIT names files that start a batch: each cuts the batch that
# holds it in two there (a batch whose files together pass the budget, cut where its cost
# halves; or before and after one dear file) and leaves every other batch as it was. Files in
# a batch share one translation unit: file-local helpers need names of their own within their
# folder.
#
# The batches are files of our own (<build>/unity/<target>/<batch>.cxx) rather than CMake's
# unity build: CMake's include every file by its absolute path, so each clone compiled different
# text (its paths, in every __FILE__ of the tests' assertions) and ccache never answered one
# clone's batch from another's. Ours include the files by paths relative to the batch, which
# ccache's base folder makes the same in every clone. A file with options of its own
# (COMPILE_OPTIONS, COMPILE_DEFINITIONS) compiles alone, as in CMake's unity build.
option(KELVO_UNITY_BUILD "Compile the core and the tests in unity batches" ON)

function(kelvo_unity_batches target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SIZE" "SIZES;ALONE;SPLIT;SOURCES")
  if(NOT KELVO_UNITY_BUILD)
    return()
  endif()
  foreach(entry IN LISTS ARG_SIZES)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 size)
    set(size_${folder} ${size})
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unity_dir "${binary_dir}/unity/${target}")
  set(folders "")
  foreach(file IN LISTS ARG_SOURCES)
    if(NOT file MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(file "${file}" ABSOLUTE)
    get_filename_component(base "${file}" NAME)
    get_property(options SOURCE "${file}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
    get_property(definitions SOURCE "${file}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_DEFINITIONS)
    if(base IN_LIST ARG_ALONE OR options OR definitions)
      continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND files_${key} "${file}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(batches "")
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    get_filename_component(name "${folder}" NAME)
    file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${group}" group)
    set(size ${ARG_SIZE})
    if(DEFINED size_${name})
      set(size ${size_${name}})
    endif()
    if(NOT KELVO_OPTIMISE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      math(EXPR size "${size} * 2")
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
        set(batch "${group}_${first}")
        list(APPEND batches "${batch}")
        set(batch_${batch} "")
      endif()
      list(APPEND batch_${batch} "${file}")
      math(EXPR count "${count} + 1")
    endforeach()
  endforeach()
  # A batch of one file is that file; the others compile through their batch. The batch file is
  # rewritten only when its list changes, so an unchanged batch is not compiled again.
  foreach(batch IN LISTS batches)
    list(LENGTH batch_${batch} files)
    if(files LESS 2)
      continue()
    endif()
    set(text "// One unity batch of ${target}, written by cmake/UnityBatches.cmake.\n")
    foreach(file IN LISTS batch_${batch})
      file(RELATIVE_PATH relative "${unity_dir}" "${file}")
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT "${unity_dir}/${batch}.cxx" CONTENT "${text}" @ONLY)
    set_property(SOURCE ${batch_${batch}} TARGET_DIRECTORY ${target} PROPERTY HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${unity_dir}/${batch}.cxx")
  endforeach()
endfunction()
