# What scripts/package makes with CPack from an installation of the build:
# - a Linux build: the Debian package turbo-panel_<version>_amd64.deb, with the programs, a
#   desktop entry and icon for the panel window, the man pages and the runtime dependencies
#   found by dpkg-shlibdeps;
# - the win32 build: the zip of the Windows deliverables turbo-panel_<version>_win32.zip, laid
#   out as the simulator's own folder (cmake/InstallLayout.cmake), with an example panel and a
#   README.txt saying what goes where.
set(CPACK_PACKAGE_NAME turbo-panel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Turbo panel developers")
set(CPACK_PACKAGE_CONTACT "Turbo panel developers <turbo-panel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "instrument panel of a turbocharged single-engine aircraft")
set(CPACK_STRIP_FILES ON)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

  # The example panel: the default panel as it is, under a header for a simulator's user, with
  # the line ends Windows tools expect.
  set(example_panel_dir "Aircraft/Turbo Panel Example/panel")
  string(REPLACE "/" "\\" PANEL_EXAMPLE_PANEL_WINDOWS "${example_panel_dir}/panel.cfg")
  file(READ ${packaging}/windows/panel_header.cfg header)
  file(READ ${CMAKE_SOURCE_DIR}/panels/default/panel.cfg default_panel)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/windows/panel.cfg
    CONTENT "${header}${default_panel}" @ONLY NEWLINE_STYLE CRLF)
  configure_file(${packaging}/windows/README.txt ${CMAKE_BINARY_DIR}/windows/README.txt
    @ONLY NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${packaging}/windows/panel_header.cfg ${CMAKE_SOURCE_DIR}/panels/default/panel.cfg)
  install(FILES ${CMAKE_BINARY_DIR}/windows/panel.cfg DESTINATION ${example_panel_dir})
  install(FILES ${CMAKE_BINARY_DIR}/windows/README.txt DESTINATION .)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # What dpkg-shlibdeps cannot see: the fonts the panel's aliases name, and the GStreamer
  # elements the sounds play through; the player's MIDI song and CD tracks want more.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-b612, fonts-liberation2, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-pulseaudio | gstreamer1.0-alsa")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gstreamer1.0-plugins-bad, timgm6mb-soundfont")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The instrument panel of a single-engine turbocharged piston aircraft: twelve
gauge modules (attitude and situation displays, two GPS/NAV/COM radios,
transponder, audio panel, autopilot, altitude preselector, engine instruments,
engine control quadrant, cabin entertainment player, electrical switch panel),
the panel host that loads, drives and draws them, and a simulated aircraft
behind it.
.
panel_window shows the panel and takes the mouse; panel_runner drives gauges
from a script and prints what they did; panel_soak drives the panel with
random input for a long time.")

  install(FILES ${packaging}/linux/turbo-panel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging}/linux/turbo-panel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The package's copyright and changelog, where Debian keeps them.
  set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  configure_file(${packaging}/linux/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
  add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
    COMMENT "Compressing the package's changelog")
  add_custom_target(package_changelog ALL DEPENDS ${changelog})
  install(FILES ${packaging}/linux/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
endif()

include(CPack)
