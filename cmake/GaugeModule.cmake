# add_gauge_module(<name> SOURCES <files...>)
# Builds one gauge module: its gauges, its static data and a copy of the gauge runtime,
# named <name>.gau on Windows and <name>.so on Linux, exporting Linkage and ImportTable. The
# element-tree helpers end up only in the modules that call them (a static library).
function(add_gauge_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE panel_abi panel_abi_element_tree)
  # Gauge records name only the fields the module fills; the host-owned rest starts zero.
  target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PANEL_MODULE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${PANEL_MODULE_DIR})
  if(WIN32)
    set_target_properties(${name} PROPERTIES SUFFIX ".gau")
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    set_target_properties(${name} PROPERTIES SUFFIX ".so")
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# gauge_module_finds_sound_libraries(<module target>)
# A Linux module that needs an outside sound library finds it through its run path: in a build
# tree <build>/bin, beside the programs; installed, the panel's sound library folder beside
# the modules folder. On Windows the simulator's loader finds the libraries in its own folder.
function(gauge_module_finds_sound_libraries name)
  if(WIN32)
    return()
  endif()
  file(RELATIVE_PATH from_modules ${PANEL_MODULE_DIR} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  panel_install_way(installed_from_modules ${PANEL_INSTALL_MODULE_DIR} ${PANEL_INSTALL_SOUND_LIBRARY_DIR})
  set_target_properties(${name} PROPERTIES
    BUILD_RPATH "\$ORIGIN/${from_modules}"
    BUILD_RPATH_USE_ORIGIN ON
    INSTALL_RPATH "\$ORIGIN/${installed_from_modules}")
  target_link_options(${name} PRIVATE -Wl,--enable-new-dtags)
  target_compile_definitions(${name} PRIVATE
    PANEL_SOUND_LIBRARIES_FROM_MODULES="${from_modules}"
    PANEL_INSTALLED_SOUND_LIBRARIES_FROM_MODULES="${installed_from_modules}")
endfunction()
