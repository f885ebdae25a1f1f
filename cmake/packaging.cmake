# `cpack -G DEB` in the build folder: a Debian package of what
# `cmake --install` puts in place (the program in /usr/bin, its menu,
# screen and template files in /usr/share/yearend, its manual page in
# /usr/share/man/man1, the README and copyright in /usr/share/doc/yearend),
# its shared library dependencies worked out by dpkg-shlibdeps from the
# executable.

set(CPACK_PACKAGE_NAME yearend)
set(CPACK_PACKAGE_VENDOR "Year-end returns")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Year-end W-2 and 1099 information returns on preprinted forms")
set(CPACK_PACKAGE_DESCRIPTION
    "An 80x25 text-mode program with which a bookkeeper enters the employer, the employees (W-2 figures) and the contractors (1099 figures) and prints them onto preprinted continuous forms, with companion commands over the same files.")
set(CPACK_PACKAGE_CONTACT "Year-end returns maintainers <yearend@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ncurses finds the terminal descriptions there, xterm's and vt100's included.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base")

set(CPACK_GENERATOR DEB)
include(CPack)
