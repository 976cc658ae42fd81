# Builds the Debian package of the build tree BUILD into SORTIE and checks its contents and its
# dependencies. `make package` runs the same check on the package it makes.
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
