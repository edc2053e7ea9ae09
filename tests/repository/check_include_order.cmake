# Checks that the source folders include each other in one direction only:
#
#   app -> {dashboard, dialogs, kiosk, labels, menus, preferences} -> keyboard -> framework
#       -> platform
#
# A folder may include itself and any folder to its right, never one to its left; src/main.cpp
# may include anything. keyboard/ with all its subfolders counts as one folder, and so does
# platform/ with x11/ and fake/. The six subsystem folders may include each other only along
# SUBSYSTEM_ORDER below, lowest first: a subsystem includes only subsystems listed before it,
# which also keeps them free of cycles. Inside keyboard/ the same holds for its subfolders
# along KEYBOARD_ORDER: the window uses its parts, the parts never the window, and the
# settings include nothing of the keyboard.
#
# Usage: cmake -DROOT=<folder holding src/> -P check_include_order.cmake
# Prints every include against the order as `file:line: from -> to ("header")` followed by a
# count per arrow, and fails when there is any.

cmake_minimum_required(VERSION 3.20)

set(SUBSYSTEM_ORDER dialogs kiosk labels dashboard preferences menus)
set(KEYBOARD_ORDER settings base layout notes behaviour input window)

set(_subsystems dashboard dialogs kiosk labels menus preferences)
foreach(_s IN LISTS _subsystems)
  list(FIND SUBSYSTEM_ORDER ${_s} _i)
  if(_i EQUAL -1)
    message(FATAL_ERROR "SUBSYSTEM_ORDER lacks ${_s}")
  endif()
endforeach()
set(_order_copy ${SUBSYSTEM_ORDER})
list(REMOVE_DUPLICATES _order_copy)
list(LENGTH _order_copy _distinct)
list(LENGTH SUBSYSTEM_ORDER _given)
list(LENGTH _subsystems _expected)
if(NOT _distinct EQUAL _given OR NOT _given EQUAL _expected)
  message(FATAL_ERROR "SUBSYSTEM_ORDER must name each of ${_subsystems} exactly once")
endif()

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder holding src/> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT IS_DIRECTORY "${ROOT}/src")
  message(FATAL_ERROR "no src/ folder in ${ROOT}")
endif()
file(GLOB _keyboard_entries RELATIVE "${ROOT}/src/keyboard" "${ROOT}/src/keyboard/*")
foreach(_entry IN LISTS _keyboard_entries)
  if(IS_DIRECTORY "${ROOT}/src/keyboard/${_entry}" AND NOT _entry IN_LIST KEYBOARD_ORDER)
    message(FATAL_ERROR "KEYBOARD_ORDER lacks keyboard/${_entry}")
  endif()
endforeach()

# The layer of a folder: a folder may include only folders of a lower layer, its own folder,
# and (for subsystems) the subsystems before it in SUBSYSTEM_ORDER.
function(_layer_of folder out)
  set(_layer -1)
  if(folder STREQUAL "platform")
    set(_layer 0)
  elseif(folder STREQUAL "framework")
    set(_layer 1)
  elseif(folder STREQUAL "keyboard")
    set(_layer 2)
  elseif(folder IN_LIST _subsystems)
    set(_layer 3)
  elseif(folder STREQUAL "app")
    set(_layer 4)
  endif()
  set(${out} ${_layer} PARENT_SCOPE)
endfunction()

# The folder a path under src/ belongs to: its first component, and for a file in a
# subfolder of keyboard/ that subfolder too ("keyboard/input").
function(_folder_of path out)
  string(REGEX MATCH "^[^/]+" _first "${path}")
  if(_first STREQUAL "keyboard" AND path MATCHES "^keyboard/([^/]+)/")
    set(_first "keyboard/${CMAKE_MATCH_1}")
  endif()
  set(${out} "${_first}" PARENT_SCOPE)
endfunction()

# Whether keyboard/`from` may include keyboard/`to`: `to` is `from` or below it.
function(_keyboard_allowed from to out)
  list(FIND KEYBOARD_ORDER ${from} _from_index)
  list(FIND KEYBOARD_ORDER ${to} _to_index)
  if(_to_index GREATER -1 AND _from_index GREATER -1 AND NOT _to_index GREATER _from_index)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Whether `from` may include `to`.
function(_allowed from to out)
  set(_ok FALSE)
  if(from MATCHES "^keyboard/(.+)$")
    set(_from_sub "${CMAKE_MATCH_1}")
    set(from "keyboard")
  endif()
  if(to MATCHES "^keyboard/(.+)$")
    set(_to_sub "${CMAKE_MATCH_1}")
    set(to "keyboard")
  endif()
  if(from STREQUAL "keyboard" AND to STREQUAL "keyboard" AND DEFINED _from_sub
     AND DEFINED _to_sub)
    _keyboard_allowed(${_from_sub} ${_to_sub} _ok)
    set(${out} ${_ok} PARENT_SCOPE)
    return()
  endif()
  _layer_of(${from} _from_layer)
  _layer_of(${to} _to_layer)
  if(from STREQUAL to)
    set(_ok TRUE)
  elseif(_from_layer EQUAL -1 OR _to_layer EQUAL -1)
    set(_ok FALSE)
  elseif(_from_layer GREATER _to_layer)
    set(_ok TRUE)
  elseif(_from_layer EQUAL 3 AND _to_layer EQUAL 3)
    list(FIND SUBSYSTEM_ORDER ${from} _from_index)
    list(FIND SUBSYSTEM_ORDER ${to} _to_index)
    if(_to_index LESS _from_index)
      set(_ok TRUE)
    endif()
  endif()
  set(${out} ${_ok} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE "${ROOT}/src" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
list(SORT _files)

set(_violations 0)
set(_arrows "")
foreach(_file IN LISTS _files)
  if(_file STREQUAL "main.cpp")
    continue()
  endif()
  _folder_of("${_file}" _from)
  get_filename_component(_dir "${_file}" DIRECTORY)

  # One list element per line. Semicolons and square brackets would upset CMake's lists, so
  # they go first; only the include lines matter here.
  file(READ "${ROOT}/src/${_file}" _text)
  string(REGEX REPLACE "[][;\\\\]" "_" _text "${_text}")
  string(REPLACE "\r" "" _text "${_text}")
  string(REPLACE "\n" ";" _lines "${_text}")

  set(_line_number 0)
  foreach(_line IN LISTS _lines)
    math(EXPR _line_number "${_line_number} + 1")
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(_header "${CMAKE_MATCH_1}")
    # A header given without a folder, or one found beside the including file, sits in the
    # including file's own folder; any other is named from src/.
    if(NOT _header MATCHES "/" OR (NOT EXISTS "${ROOT}/src/${_header}"
                                   AND EXISTS "${ROOT}/src/${_dir}/${_header}"))
      set(_to "${_from}")
    else()
      _folder_of("${_header}" _to)
    endif()
    _allowed(${_from} ${_to} _ok)
    if(NOT _ok)
      message("src/${_file}:${_line_number}: ${_from} -> ${_to} (\"${_header}\")")
      math(EXPR _violations "${_violations} + 1")
      list(APPEND _arrows "${_from} -> ${_to}")
    endif()
  endforeach()
endforeach()

if(_violations GREATER 0)
  set(_distinct_arrows ${_arrows})
  list(REMOVE_DUPLICATES _distinct_arrows)
  list(SORT _distinct_arrows)
  foreach(_arrow IN LISTS _distinct_arrows)
    set(_count 0)
    foreach(_a IN LISTS _arrows)
      if(_a STREQUAL _arrow)
        math(EXPR _count "${_count} + 1")
      endif()
    endforeach()
    message("  ${_count} x ${_arrow}")
  endforeach()
  message(FATAL_ERROR "${_violations} include(s) against the folder order")
endif()
list(LENGTH _files _count)
message("${_count} files follow the folder order")
