# Each library compiles against include roots that reach only its own folder and those of the
# libraries it links, so an include that runs upward names a file that is not there and fails to
# compile. A root is a folder of links under the build folder (layers/<root>/core/matrix ->
# src/core/matrix), which keeps every "#include "core/..."" path as it is written.
#   tabulo_layer_root(<out> <root> <path>...)  each path is relative to src/, or "resources"
function(tabulo_layer_root out root)
  set(dir ${PROJECT_BINARY_DIR}/layers/${root})
  foreach(path IN LISTS ARGN)
    if(path STREQUAL "resources")
      set(target ${PROJECT_SOURCE_DIR}/resources)
    else()
      set(target ${PROJECT_SOURCE_DIR}/src/${path})
    endif()
    get_filename_component(parent ${dir}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${dir}/${path})
      file(CREATE_LINK ${target} ${dir}/${path} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()
