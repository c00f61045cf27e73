# A Debian package of the program: `cpack -G DEB` in the build folder. The
# run-time libraries are found from the executable by dpkg-shlibdeps; the
# desktop database, the MIME database and the icon cache are refreshed by the
# triggers those packages install, so the package needs no scripts of its own.
# Its version is the program's own (project(VERSION)).
set(CPACK_PACKAGE_NAME "vezla")
set(CPACK_PACKAGE_VENDOR "Vezla developers")
set(CPACK_PACKAGE_CONTACT "Vezla developers <vezla@vezla.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vezla.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of formulas and measured points on millimetre paper")
# The long description: CPack puts the synopsis above it and indents it;
# the empty line parts its two paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "Vezla draws mathematical graphs at true size: a page with a centimetre,\n"
    "half-centimetre and millimetre grid, coordinate systems with scaled axes,\n"
    "graphs of formulas in x, and sets of measured points with their\n"
    "least-squares line.\n"
    "\n"
    "Pictures are saved as .VEZ documents and printed or exported at their\n"
    "true size as placeable Windows metafiles, PDF, SVG and PNG, for exam\n"
    "sheets and lab reports. The interface is Slovenian, with English to\n"
    "choose in the settings.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not bring and the program needs to speak and sound
# right everywhere: Qt's own Slovenian texts (the file dialogs' labels), the
# sound back end of the About box (without its plugins Qt's media player
# crashes), the fonts with the metrics of the documents' fonts, and the one
# that keeps the interface from turning monospace.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation2, fonts-dejavu-core")
# A native window on Wayland instead of one through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "vezla")
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
