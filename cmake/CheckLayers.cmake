# Fails when a source of src/ includes a folder that is not below its own: run by the build
# (cmake -DQUILLET_SOURCE_DIR=<src> -P CheckLayers.cmake), so an upward include never lands.
# Folders on one line are side by side and may not include each other.
set(QUILLET_LAYERS
  "platform/core"
  "encoding"
  "storage"
  "documents"
  "templates importers export history spelling"
  "platform/gui"
  "widgets"
  "dialogs"
  "editor"
  "shell"
  "app")

set(rank 0)
set(known)
foreach(layer IN LISTS QUILLET_LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
    list(APPEND known ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE sources RELATIVE ${QUILLET_SOURCE_DIR} ${QUILLET_SOURCE_DIR}/*.cpp
     ${QUILLET_SOURCE_DIR}/*.h)
set(faults)
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(NOT DEFINED rank_${folder})
    list(APPEND faults "${source}: the folder ${folder} has no place in the layers")
    continue()
  endif()
  file(STRINGS ${QUILLET_SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
    get_filename_component(target ${header} DIRECTORY)
    if(target STREQUAL "" OR target STREQUAL folder OR NOT DEFINED rank_${target})
      continue() # the same folder, or not a folder of src/ (a generated file, a library)
    endif()
    if(NOT rank_${target} LESS rank_${folder})
      list(APPEND faults "${source} includes ${header}: ${target} is not below ${folder}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers (docs/architecture.md):\n  ${text}")
endif()
