# Our own targets build without warnings; third-party headers come in as system includes.
function(tabulo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Every .cpp below a folder, re-globbed at build time so new files need no list edits.
function(tabulo_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
