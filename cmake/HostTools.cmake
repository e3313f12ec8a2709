# The build-time tools (tools/<name>): programs that run on the build machine while the panel
# is built, making its pictures and sounds. Each is a CMake project of its own, built for the
# build machine with ExternalProject, outside this build's compiler and flags, so that cross
# and sanitizer builds get a plain native tool.
#
# host_tool_program(<name> <exe_var> <depends_var>)
#   The program tools/<name> builds (built once per build tree, however many callers ask),
#   and what a command running it must depend on.

include_guard(GLOBAL)
include(ExternalProject)

function(host_tool_program name exe_var depends_var)
  set(binary_dir ${CMAKE_BINARY_DIR}/${name})
  set(exe ${binary_dir}/${name}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  if(NOT TARGET ${name}_native)
    ExternalProject_Add(${name}_native
      SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/${name}
      BINARY_DIR ${binary_dir}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${exe})
  endif()
  set(${exe_var} ${exe} PARENT_SCOPE)
  set(${depends_var} ${name}_native ${exe} PARENT_SCOPE)
endfunction()
