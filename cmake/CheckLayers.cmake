cmake_minimum_required(VERSION 3.25)
# Fails when a file of the core includes a header it may not use.
#
#   cmake -DCORE_DIR=<src/core> -DAREAS="base:;dates:base;json:base,dates,platform;..." -P CheckLayers.cmake
#
# AREAS lists every area with the areas it uses directly; an area may include its own headers
# and those of every area it reaches through that list. No file of the core includes Qt.

set(known "")
foreach(entry IN LISTS AREAS)
  string(REGEX MATCH "^[^:]+" area "${entry}")
  string(REGEX REPLACE "^[^:]+:" "" uses "${entry}")
  string(REPLACE "," ";" uses "${uses}")
  set(uses_${area} ${uses})
  list(APPEND known ${area})
endforeach()

# The areas each one reaches: itself and, recursively, what it uses. Areas are listed bottom up,
# so those an area uses are complete when it is reached.
foreach(area IN LISTS known)
  set(reach ${area})
  foreach(used IN LISTS uses_${area})
    if(NOT used IN_LIST known)
      message(FATAL_ERROR "The area \"${area}\" uses \"${used}\", which is not an area listed before it.")
    endif()
    list(APPEND reach ${reach_${used}})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(reach_${area} ${reach})
endforeach()

set(faults "")
foreach(area IN LISTS known)
  file(GLOB files "${CORE_DIR}/${area}/*.h" "${CORE_DIR}/${area}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "[<\"]core/([A-Za-z0-9_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(NOT target IN_LIST reach_${area})
          list(APPEND faults "${file}: the area \"${area}\" may not include from \"${target}\": ${line}")
        endif()
      elseif(line MATCHES "[<\"](Q[A-Za-z]*|qt[a-z]*/)|[<\"]app/")
        list(APPEND faults "${file}: the core includes no Qt and nothing of the app: ${line}")
      elseif(line MATCHES "\"core/[^/\"]+\"")
        list(APPEND faults "${file}: a core header is included from its area folder: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layering faults in the core:\n${text}")
endif()
