# Checks that every #include "..." in common/, tarvik/, velmo/ and the test
# support keeps the layers' order, and names each include that breaks it.
#   cmake -DROOT=<repository> -P include_order.cmake
# Inside common/ the layers share one include root, so the build alone
# cannot refuse an include that points up; this check does.

cmake_minimum_required(VERSION 3.25)

# Each layer: its files (folders or single files, the longest that fits wins)
# and the layers it may include beside itself. Common's includes name their
# folder from common/, all others from the repository root.
#  layer            | its files                                 | may include
set(layers
  "text             | common/text/                              |"
  "facts            | common/facts/                             |"
  "vpi              | common/vpi/                               | text"
  "vpi_qt           | common/vpi/qt/                            | vpi text"
  "vpi_scripted     | common/vpi/scripted/                      | vpi text"
  "frame            | common/frame/                             | vpi facts text"
  "tarvik           | tarvik/                                   | frame vpi facts text"
  "tarvik_program   | tarvik/main.cpp                           | tarvik vpi_qt frame vpi facts text"
  "tarvik_tests     | tarvik/tests/ tarvik/transcript_main.cpp  | tarvik test_support vpi_qt vpi_scripted frame vpi facts text"
  "velmo            | velmo/                                    | frame vpi facts text"
  "velmo_program    | velmo/main.cpp                            | velmo vpi_qt frame vpi facts text"
  "velmo_tests      | velmo/tests/ velmo/transcript_main.cpp    | velmo test_support vpi_qt vpi_scripted frame vpi facts text"
  "test_support     | tests/support/                            | vpi_qt vpi_scripted frame vpi facts text"
)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "usage: cmake -DROOT=<repository> -P include_order.cmake")
endif()

set(all_places "")
foreach(row IN LISTS layers)
  string(REGEX MATCH "^ *([a-z_]+) *\\| *([^|]*)\\|(.*)$" _ "${row}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "include_order.cmake: a row of the table is not \"layer | files | may include\": ${row}")
  endif()
  set(layer ${CMAKE_MATCH_1})
  set(places "${CMAKE_MATCH_2}")
  set(allowed "${CMAKE_MATCH_3}")
  separate_arguments(places)
  separate_arguments(allowed)
  foreach(place IN LISTS places)
    list(APPEND all_places ${place})
    set(layer_of_${place} ${layer})
  endforeach()
  set(allowed_${layer} ${layer} ${allowed})
endforeach()

# Sets `out` to the layer of a path from the repository root, or to "".
function(layer_of path out)
  set(best "")
  set(best_length 0)
  foreach(place IN LISTS all_places)
    string(LENGTH "${place}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL place AND length GREATER best_length)
      set(best ${layer_of_${place}})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults 0)
file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/common/*.h" "${ROOT}/common/*.cpp" "${ROOT}/tarvik/*.h" "${ROOT}/tarvik/*.cpp"
     "${ROOT}/velmo/*.h" "${ROOT}/velmo/*.cpp" "${ROOT}/tests/support/*.h" "${ROOT}/tests/support/*.cpp")
foreach(file IN LISTS files)
  layer_of("${file}" from)
  if(NOT from)
    message("${file}: belongs to no layer; add its folder to the table in include_order.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(READ "${ROOT}/${file}" text)
  # One list item per line: characters that CMake's lists treat specially go first.
  string(REGEX REPLACE "[][;\\\\]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(include "${CMAKE_MATCH_1}")
    layer_of("common/${include}" to)
    if(NOT to)
      layer_of("${include}" to)
    endif()
    if(NOT to)
      message("${file}:${number}: #include \"${include}\" names no layer")
      math(EXPR faults "${faults} + 1")
    elseif(NOT to IN_LIST allowed_${from})
      message("${file}:${number}: #include \"${include}\": ${from} may not include ${to}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "the layers' order is broken in ${faults} place(s)")
endif()
list(LENGTH files count)
message(STATUS "${count} files keep the layers' order")
