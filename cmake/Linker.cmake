# Links with lld where it is installed (scripts/bootstrap installs it): the test programs link
# in about a third of the CPU time of the default linker, and an edit of one core file relinks
# every program and test binary. Under clang, the lld of clang's own version where there is one
# (the plain ld.lld is Debian's default, an older one).
option(KELVO_USE_LLD "Link with lld when it is installed" ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_program(KELVO_LLD NAMES ld.lld-16 ld.lld)
else()
  # GCC's -fuse-ld=lld runs the ld.lld on the path.
  find_program(KELVO_LLD NAMES ld.lld)
endif()
set(KELVO_LLD_VERSION 0)
if(KELVO_USE_LLD AND KELVO_LLD)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_link_options("--ld-path=${KELVO_LLD}")
  else()
    add_link_options(-fuse-ld=lld)
  endif()
  execute_process(COMMAND "${KELVO_LLD}" --version OUTPUT_VARIABLE lld_version ERROR_QUIET)
  if(lld_version MATCHES "LLD ([0-9]+)")
    set(KELVO_LLD_VERSION ${CMAKE_MATCH_1})
  endif()
endif()

# Static libraries as thin archives: each names its object files instead of holding a second
# copy of them, which saved about 0.4 GB of disk in the optimised build and 1.7 GB in the
# sanitizer build. The libraries are only linked here, never installed or moved.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")

# Programs with their debug information compressed: a test program of the optimised build
# shrinks from about 134 MB to 62 MB, for about one more CPU-second per link. Off by default,
# since an edit of one core file relinks every program; for a build short of disk (CI's).
option(KELVO_COMPRESS_DEBUG "Link programs with their debug information compressed (zlib)" OFF)
if(KELVO_COMPRESS_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
