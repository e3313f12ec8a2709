# The tune writer (tools/tune_writer), the build-time program that makes the player's demo
# songs and key click. Like the picture builder it runs on the build machine and is built for
# it with ExternalProject, outside this build's compiler and flags.
#
# tune_writer_program(<exe_var> <depends_var>)
#   The program, and what a command running it must depend on.

include_guard(GLOBAL)
include(ExternalProject)

set(_PANEL_TUNE_WRITER_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/tune_writer)

function(tune_writer_program exe_var depends_var)
  set(binary_dir ${CMAKE_BINARY_DIR}/tune_writer)
  set(exe ${binary_dir}/tune_writer${CMAKE_HOST_EXECUTABLE_SUFFIX})
  if(NOT TARGET tune_writer_native)
    ExternalProject_Add(tune_writer_native
      SOURCE_DIR ${_PANEL_TUNE_WRITER_SOURCE_DIR}
      BINARY_DIR ${binary_dir}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${exe})
  endif()
  set(${exe_var} ${exe} PARENT_SCOPE)
  set(${depends_var} tune_writer_native ${exe} PARENT_SCOPE)
endfunction()
