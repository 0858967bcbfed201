cmake_minimum_required(VERSION 3.25)
# Fails when a file includes a header its folder may not use.
#
# The core's areas:
#   cmake -DCORE_DIR=<src/core> -DAREAS="base:;dates:base;json:base,dates,platform;..." -P CheckLayers.cmake
# The app's folders:
#   cmake -DAPP_DIR=<src/app> -DAPP_AREAS="l10n:;views/kit:l10n;store:services,views/kit;..." -P CheckLayers.cmake
#
# Each list names every area with the areas it uses directly, bottom up; an area may include its
# own headers and those of every area it reaches through that list. No file of the core includes
# Qt or the app. A file of the app includes any core header, and of the app only the folders its
# area reaches; a file under a model/ folder includes no widgets of the app (only model/ folders,
# the store's value headers, the services and l10n) and never the store itself: it neither
# includes store/AppStore*.h nor names `AppStore`, so a model computes from the values it is
# given and a step that changes the books stays a store operation the view calls; every file
# of the app lies in an area's folder.

# reach_<area>: the area itself and, recursively, what it uses.
function(kelvo_layers_reach entries)
  set(known "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^[^:]+" area "${entry}")
    string(REGEX REPLACE "^[^:]+:" "" uses "${entry}")
    string(REPLACE "," ";" uses "${uses}")
    set(reach ${area})
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST known)
        message(FATAL_ERROR "The area \"${area}\" uses \"${used}\", which is not an area listed before it.")
      endif()
      list(APPEND reach ${reach_${used}})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set(reach_${area} ${reach})
    set(reach_${area} ${reach} PARENT_SCOPE)
    list(APPEND known ${area})
  endforeach()
  set(known_areas ${known} PARENT_SCOPE)
endfunction()

# The deepest of `areas` (longest first) whose folder holds `path`; empty for none.
function(kelvo_layers_area_of path areas out)
  foreach(candidate IN LISTS areas)
    string(FIND "${path}" "${candidate}/" at)
    if(at EQUAL 0)
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(kelvo_layers_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(faults "")

if(DEFINED CORE_DIR)
  kelvo_layers_reach("${AREAS}")
  foreach(area IN LISTS known_areas)
    file(GLOB files "${CORE_DIR}/${area}/*.h" "${CORE_DIR}/${area}/*.cpp")
    foreach(file IN LISTS files)
      kelvo_layers_includes("${file}" includes)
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
endif()

if(DEFINED APP_DIR)
  kelvo_layers_reach("${APP_AREAS}")
  # The longest area folders first, so a path belongs to its deepest area.
  set(by_length "")
  foreach(area IN LISTS known_areas)
    string(LENGTH "${area}" length)
    math(EXPR key "1000 - ${length}")
    list(APPEND by_length "${key}|${area}")
  endforeach()
  list(SORT by_length)
  list(TRANSFORM by_length REPLACE "^[0-9]+\\|" "")

  file(GLOB_RECURSE files RELATIVE "${APP_DIR}" "${APP_DIR}/*.h" "${APP_DIR}/*.cpp")
  foreach(path IN LISTS files)
    kelvo_layers_area_of("${path}" "${by_length}" area)
    set(file "${APP_DIR}/${path}")
    if(area STREQUAL "")
      list(APPEND faults "${file}: lies in no area of the app: put it in an area's folder")
      continue()
    endif()
    set(in_model FALSE)
    if(path MATCHES "(^|/)model/")
      set(in_model TRUE)
      # Forward declarations and signatures count too: a model that names the store can be
      # handed it.
      file(STRINGS "${file}" naming REGEX "(^|[^A-Za-z0-9_])AppStore([^A-Za-z0-9_]|$)" LIMIT_COUNT 1)
      if(naming)
        list(APPEND faults "${file}: a model takes the books as values and never names the store: ${naming}")
      endif()
    endif()
    kelvo_layers_includes("${file}" includes)
    foreach(line IN LISTS includes)
      if(line MATCHES "[<\"]app/([^\">]+)[\">]")
        set(included "${CMAKE_MATCH_1}")
        kelvo_layers_area_of("${included}" "${by_length}" target)
        if(target STREQUAL "")
          list(APPEND faults "${file}: includes a header in no area of the app: ${line}")
        elseif(NOT target IN_LIST reach_${area})
          list(APPEND faults "${file}: the area \"${area}\" may not include from \"${target}\": ${line}")
        elseif(in_model AND included MATCHES "^views/" AND NOT included MATCHES "/model/")
          list(APPEND faults "${file}: a model includes no widgets: ${line}")
        elseif(in_model AND included MATCHES "^store/AppStore")
          list(APPEND faults "${file}: a model includes no store, only its value headers: ${line}")
        endif()
      elseif(line MATCHES "\"\\.\\./")
        list(APPEND faults "${file}: app headers are included by their path from src: ${line}")
      endif()
    endforeach()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layering faults:\n${text}")
endif()
