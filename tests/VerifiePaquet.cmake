# Builds the Debian package of the build tree BUILD into SORTIE and checks its contents, its
# dependencies, and that lintian finds neither error nor warning in it. `make package` runs the same check on the package it makes.
file(REMOVE_RECURSE ${SORTIE})
file(MAKE_DIRECTORY ${SORTIE})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${SORTIE}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack failed (${code}):\n${sortie}\n${erreurs}")
endif()
file(GLOB paquets ${SORTIE}/brandovel_${VERSION}_*.deb)
list(LENGTH paquets n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one brandovel_${VERSION}_<arch>.deb in ${SORTIE}, found: ${paquets}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DPAQUET=${paquets}
                        -P ${CMAKE_CURRENT_LIST_DIR}/ContenuPaquet.cmake RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the package's contents are incomplete")
endif()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is missing (scripts/setup installs it)")
endif()
execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 --fail-on error,warning ${paquets}
                OUTPUT_VARIABLE rapport ERROR_VARIABLE erreurs RESULT_VARIABLE code)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" fautes "${rapport}")
if(NOT code EQUAL 0 OR fautes)
  message(FATAL_ERROR "lintian (${code}):\n${rapport}\n${erreurs}")
endif()
message(STATUS "lintian: no error, no warning\n${rapport}")
