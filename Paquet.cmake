# `make package` (cpack -G DEB): brandovel_<version>_<arch>.deb with both programs, the desktop
# entry, the icons, the metainfo and the manual pages. The runtime dependencies are worked out
# from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brandovel)
set(CPACK_PACKAGE_VENDOR "The Brandovel developers")
set(CPACK_PACKAGE_CONTACT "The Brandovel developers <brandovel@brandovel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description: lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Two players share one ball on the 19 x 19 intersections of a go board; a
turn places one man or moves the ball by chains of jumps over lines of men.
Play against seven computer players, watch them play each other or run a
tournament. Includes brandovel-cli, the console companion for engine work and
scripts.")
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

# What a Debian package carries beside the programs: its changelog (from the version and date
# of the top CMakeLists.txt), its copyright in Debian's format, and its lintian overrides.
execute_process(COMMAND date -R -u -d "${BRANDOVEL_DATE_VERSION}"
                OUTPUT_VARIABLE BRANDOVEL_DATE_CHANGELOG OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cannot turn ${BRANDOVEL_DATE_VERSION} into a changelog date")
endif()
configure_file(${PROJECT_SOURCE_DIR}/paquet/changelog.in ${PROJECT_BINARY_DIR}/paquet/changelog
               @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/paquet/changelog.gz
  COMMAND sh -c "gzip -9n -c changelog > changelog.gz"
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/paquet
  DEPENDS ${PROJECT_BINARY_DIR}/paquet/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/paquet/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/paquet/changelog.gz ${PROJECT_SOURCE_DIR}/paquet/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brandovel)
install(FILES ${PROJECT_SOURCE_DIR}/paquet/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brandovel)
