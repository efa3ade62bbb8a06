# The Debian package: `cpack -G DEB` in the build folder (or `make package`).
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT "The Quillet developers <quillet@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "notepad in the notification area")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet is a notepad that lives in the desktop's notification area.
From its tray menu you open editor windows for plain text, configuration
files and templates, and for sectioned documents: books of named sections,
plain (.stxt) or compressed (.ctd). Files go in and out byte for byte, and
every save keeps a backup copy of the file it replaces and is written
atomically.
.
The package also holds quillet-doc, which lists, prints and converts
sectioned documents from the shell.")
# Release binaries are stripped; their debug information goes into a separate -dbgsym
# package (quillet-dbgsym_*.ddeb, found by build id under /usr/lib/debug). CPack splits
# the debug information only out of binaries that still have it, so it strips them itself
# and CPACK_STRIP_FILES stays off.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help and links open through xdg-open; the file types and icons are registered by the
# triggers of these packages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, hicolor-icon-theme, qt6-translations-l10n, libqscintilla2-qt6-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants a copyright file, the package's changelog and the upstream one, compressed,
# in the package's doc folder.
set(QUILLET_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillet)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in
               ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog COPYONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(log changelog.Debian changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${log}.gz
    COMMAND ${GZIP_PROGRAM} -n -9 -c ${CMAKE_BINARY_DIR}/packaging/${log}
            > ${CMAKE_BINARY_DIR}/packaging/${log}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${log}
    VERBATIM)
endforeach()
add_custom_target(quillet_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
                  ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${QUILLET_PACKAGE_DOC_DIR})

include(CPack)
