cmake_minimum_required(VERSION 3.25)
# Checks that the #include lines follow the layers: each folder of src/ (and
# its tests under tests/) includes only itself and the folders listed for it
# here, which are all below it, so no two folders can include each other.
# Run by ctest (the test `layers`), or by hand:
#   cmake -DSOURCE_DIR=. -P tools/check_layers.cmake

# What each folder may include besides itself. A new folder of src/ needs a
# line here before the check passes.
set(may_include_numbers "")
set(may_include_console numbers)
set(may_include_finance numbers)
set(may_include_catalogue finance console numbers)
set(may_include_widgets console numbers)
set(may_include_screens catalogue widgets finance console numbers)
set(may_include_cli screens catalogue widgets finance console numbers)
set(may_include_terminal console numbers)
set(may_include_app cli screens catalogue terminal widgets finance console numbers)
set(layers numbers console finance catalogue widgets screens cli terminal app)

# The test helpers, by the layer each needs.
set(support_layer_screen_check console)
set(support_layer_screen_cases console)
set(support_layer_screen_harness screens)
set(support_layer_program_harness app)


if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<the top of the tree>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(faults "")

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(folder ${folders})
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${folder} AND NOT folder IN_LIST layers)
    list(APPEND faults "src/${folder}/ is no layer: give it a line in tools/check_layers.cmake")
  endif()
endforeach()

# Adds a fault for each include in `directory` of a folder `folder` may not use.
function(check_folder directory folder)
  file(GLOB files ${SOURCE_DIR}/${directory}/*.h ${SOURCE_DIR}/${directory}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"[a-z_]+/")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([a-z_]+)/([a-z_]+).*" "\\1;\\2" parts "${line}")
      list(GET parts 0 included)
      list(GET parts 1 header)
      if(included STREQUAL "support")
        set(included ${support_layer_${header}})
        if(NOT included)
          list(APPEND faults "${shown}: ${line}: give support/${header} a layer in tools/check_layers.cmake")
          continue()
        endif()
      endif()
      if(NOT included STREQUAL folder AND NOT included IN_LIST may_include_${folder})
        list(JOIN may_include_${folder} ", " allowed)
        list(APPEND faults "${shown}: ${line}: ${folder} may include only ${folder} and: ${allowed}")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

foreach(layer ${layers})
  check_folder(src/${layer} ${layer})
  if(IS_DIRECTORY ${SOURCE_DIR}/tests/${layer})
    check_folder(tests/${layer} ${layer})
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "includes against the layers:\n${report}")
endif()
message(STATUS "includes follow the layers")
