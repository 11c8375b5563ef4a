# Preprocesses a one-line file per header with a layer's include folders: every ALLOWED header
# must be found, every FORBIDDEN one must not. Run by ctest (test "layer_includes_<layer>").
#   COMPILER  the C++ compiler;  INCLUDES  the layer's include folders, separated by "|"
#   ALLOWED, FORBIDDEN  headers as the code names them, separated by "|";  WORK  a scratch folder
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
set(flags "")
foreach(dir IN LISTS includes)
  list(APPEND flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY ${WORK})

function(preprocess header result output)
  string(MAKE_C_IDENTIFIER ${header} stem)
  set(probe ${WORK}/${stem}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E ${flags} ${probe} -o ${WORK}/${stem}.ii
                  RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${err}" PARENT_SCOPE)
endfunction()

foreach(header IN LISTS allowed)
  preprocess(${header} code err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${header} should be reachable from this layer:\n${err}")
  endif()
endforeach()
foreach(header IN LISTS forbidden)
  preprocess(${header} code err)
  if(code EQUAL 0)
    message(FATAL_ERROR "${header} lies above this layer but its include folders reach it")
  endif()
  if(NOT err MATCHES "${header}")
    message(FATAL_ERROR "${header} failed for another reason than not being found:\n${err}")
  endif()
endforeach()
