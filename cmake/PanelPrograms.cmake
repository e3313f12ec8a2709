# install_panel_programs(<program target>...)
# Installs the programs a user runs into bin, each with a man page that help2man makes at build
# time from the program's own --help and --version, so that the page says what the program
# does.
include_guard(GLOBAL)

find_program(PANEL_HELP2MAN help2man)
if(NOT PANEL_HELP2MAN)
  message(WARNING "help2man not found (scripts/setup installs it): the programs are installed without man pages")
endif()

function(install_panel_programs)
  foreach(program IN LISTS ARGN)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT PANEL_HELP2MAN)
      continue()
    endif()
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/man_page.sh ${PANEL_HELP2MAN} $<TARGET_FILE:${program}> ${page}
      DEPENDS ${program} ${CMAKE_SOURCE_DIR}/cmake/man_page.sh
      COMMENT "Making the man page of ${program}"
      VERBATIM)
    add_custom_target(${program}_man_page ALL DEPENDS ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endfunction()
