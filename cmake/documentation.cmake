# What `cmake --install` (and so the Debian package) puts beside the
# program for its reader: the manual page, compressed as Debian keeps
# them, in PREFIX/share/man/man1, and the README and copyright in
# PREFIX/share/doc/yearend.

set(yearend_man_page ${CMAKE_CURRENT_BINARY_DIR}/yearend.1.gz)
add_custom_command(
  OUTPUT ${yearend_man_page}
  COMMAND sh -c "gzip -9 -n -c '${CMAKE_CURRENT_SOURCE_DIR}/doc/yearend.1' > '${yearend_man_page}'"
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/doc/yearend.1
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${yearend_man_page})

install(FILES ${yearend_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/yearend)
