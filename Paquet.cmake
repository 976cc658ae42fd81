# `make package` (cpack -G DEB): brandovel_<version>_<arch>.deb with both programs, the desktop
# entry, the icons, the metainfo and the manual pages. The runtime dependencies are worked out
# from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brandovel)
set(CPACK_PACKAGE_VENDOR "The Brandovel developers")
set(CPACK_PACKAGE_CONTACT "The Brandovel developers <brandovel@brandovel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Two players share one ball on the 19 x 19 intersections of a go board; a turn places one
man or moves the ball by chains of jumps over lines of men. Play against seven computer
players, watch them play each other or run a tournament. Includes brandovel-cli, the console
companion for engine work and scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# French dialogs come from Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
