# The sanitizer build: every program carries the runtimes' settings (src/SanitizerDefaults.cpp),
# the symbolizer they name found here. Included after every folder is added, so that it reaches
# the programs of all of them.
find_program(KELVO_SYMBOLIZER NAMES llvm-symbolizer-16 llvm-symbolizer REQUIRED)

function(kelvo_sanitizer_defaults folder)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE "${defaults}")
      set_source_files_properties("${defaults}" TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_DEFINITIONS "KELVO_SYMBOLIZER=\"${KELVO_SYMBOLIZER}\"" SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(folders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    kelvo_sanitizer_defaults("${subfolder}")
  endforeach()
endfunction()

set(defaults "${PROJECT_SOURCE_DIR}/src/SanitizerDefaults.cpp")
kelvo_sanitizer_defaults("${PROJECT_SOURCE_DIR}")
