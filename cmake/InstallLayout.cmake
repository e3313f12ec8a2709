# Where an installation puts the panel's files. On Linux, the GNU install directories: the
# programs in bin; the gauge modules and the sound libraries in folders of a library folder of
# the panel's own (lib/turbo_panel/modules and lib/turbo_panel/sound: libraries private to the
# panel, which the system's library cache leaves alone); the sounds, the panels and the demo
# scripts in its data folder (share/turbo_panel). A Windows
# build installs the deliverables as the simulator keeps them in its own folder: the gauge
# modules in Gauges, the sound libraries beside the simulator's program (where its loader
# finds them for the modules), the sounds in Sound.
#
# Installed programs find each folder by the way from their own (panel_install_way), so that
# a prefix moved as a whole still works; nothing installed names a build path.
include(GNUInstallDirs)

if(WIN32)
  set(PANEL_INSTALL_MODULE_DIR Gauges)
  set(PANEL_INSTALL_SOUND_LIBRARY_DIR .)
  set(PANEL_INSTALL_DATA_DIR .)
else()
  set(PANEL_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}/modules)
  set(PANEL_INSTALL_SOUND_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}/sound)
  set(PANEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
endif()
set(PANEL_INSTALL_SOUND_DIR ${PANEL_INSTALL_DATA_DIR}/Sound)

# panel_install_way(<var> <from> <to>): the relative way from one install folder to another
# ("../share/turbo_panel" from bin to the data folder).
function(panel_install_way var from to)
  file(RELATIVE_PATH way /prefix/${from} /prefix/${to})
  string(REGEX REPLACE "/$" "" way "${way}")
  if(way STREQUAL "")
    set(way .)
  endif()
  set(${var} ${way} PARENT_SCOPE)
endfunction()
