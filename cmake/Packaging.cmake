# A Debian package of the program: `cpack -G DEB` in the build folder. The
# run-time dependencies are found from the executable by dpkg-shlibdeps; the
# desktop database, the MIME database and the icon cache are refreshed by the
# triggers those packages install, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME "vezla")
set(CPACK_PACKAGE_VENDOR "Vezla")
set(CPACK_PACKAGE_CONTACT "Vezla <vezla@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Graphs of formulas and measured points on millimetre paper")
set(CPACK_PACKAGE_DESCRIPTION
    "Vezla draws mathematical graphs on millimetre paper at true size: a page with a centimetre,\n"
    " half-centimetre and millimetre grid, coordinate systems, graphs of formulas in x, and\n"
    " measured points with their least-squares line. Pictures are saved as .VEZ documents and\n"
    " exported as metafiles that print at their true size.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n ${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts with the metrics of the documents' fonts, the one that keeps the
# interface from turning monospace, and the sound back end of the About box.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "vezla")
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
