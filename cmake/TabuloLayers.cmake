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
    set(link ${dir}/${path})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    # A build folder configured from another checkout keeps no link to that checkout's sources.
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} current)
      if(NOT current STREQUAL target)
        file(REMOVE ${link})
      endif()
    endif()
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${target} ${link} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()
