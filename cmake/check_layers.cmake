# The layering check: every source file includes headers only of its own folder and of the folders its
# folder may use. Run as a script: cmake -DSOURCE_DIR=<checkout> -P check_layers.cmake
#
# Each rule is "folder:folders it may use". The longest folder of the rules that holds a file (or a
# header it includes) is its layer. Folders named by no rule (tests, bench, fuzz) are not checked.
set(rules
  "common:"
  "platform:common"
  "gedscan:common platform"
  "dbbuild:common platform"
  "testing:common platform dbbuild"
  "krw/data:common platform"
  "krw/wallchart/layout:common krw/data"
  "krw/ui:common platform krw/data"
  "krw/print:common platform krw/data krw/ui"
  "krw/browse:common platform krw/data krw/wallchart/layout krw/ui krw/print"
  "krw/reports:common platform krw/data krw/ui krw/print krw/browse krw/wallchart/layout"
  "krw/wallchart:common platform krw/data krw/ui krw/print krw/browse krw/reports krw/wallchart/layout"
  "krw/export:common platform krw/data krw/ui krw/print krw/browse krw/reports krw/wallchart
   krw/wallchart/layout"
  "krw/app:common platform krw/data krw/ui krw/print krw/browse krw/reports krw/wallchart
   krw/wallchart/layout krw/export"
  "krw:platform krw/app")
# Only the terminal backends talk to the terminal: the screen of krw and the plain console of gedscan and dbbuild.
set(terminal_headers "^(n?curses|ncursesw/|term\\.h|termios\\.h)")
set(terminal_files "platform/ncurses_console.cpp" "platform/terminfo.cpp")

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers.cmake needs -DSOURCE_DIR=<the checkout>")
endif()

set(folders "")
foreach(rule IN LISTS rules)
  string(REGEX REPLACE "[ \n]+" " " rule "${rule}")
  string(REGEX MATCH "^[^:]+" folder "${rule}")
  string(REGEX REPLACE "^[^:]*:" "" uses "${rule}")
  string(STRIP "${uses}" uses)
  string(REPLACE " " ";" uses "${uses}")
  list(APPEND folders "${folder}")
  string(REPLACE "/" "_" key "${folder}")
  set(uses_${key} "${uses}")
endforeach()

# The layer of a path: the longest folder of the rules that holds it; empty when none does.
function(layer_of path out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(FIND "${path}" "${folder}/" at)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems "")
set(checked 0)
foreach(top common platform gedscan dbbuild testing krw)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp"
       "${SOURCE_DIR}/${top}/*.inc")
  foreach(file IN LISTS files)
    layer_of("${file}" layer)
    if(layer STREQUAL "")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    string(REPLACE "/" "_" key "${layer}")
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      if(header MATCHES "${terminal_headers}" AND NOT file IN_LIST terminal_files)
        list(APPEND problems "${file}: only the terminal backend may include <${header}>")
        continue()
      endif()
      if(NOT line MATCHES "\"")
        continue()
      endif()
      layer_of("${header}" target)
      if(target STREQUAL "" OR target STREQUAL layer OR target IN_LIST uses_${key})
        continue()
      endif()
      string(REPLACE ";" " " allowed "${uses_${key}}")
      list(APPEND problems "${file}: ${layer} may not include ${header} (${layer} uses: ${allowed})")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${count} include(s) break the layering:\n  ${text}")
endif()
message(STATUS "Layering holds in ${checked} files")
