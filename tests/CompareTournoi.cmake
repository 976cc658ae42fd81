# Runs `brandovel-cli tournament` in a fresh folder and compares its output and results file
# with the golden ones.
# OPTIONS (optional) are more arguments of the command, such as --concurrency 2.
set(dossier ${WORK}/tournoi${SUFFIXE})
file(REMOVE_RECURSE ${dossier})
file(MAKE_DIRECTORY ${dossier})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${CLI} tournament ${options} WORKING_DIRECTORY ${dossier}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "brandovel-cli tournament failed (${code}): ${erreurs}")
endif()
if(NOT erreurs STREQUAL "")
  message(FATAL_ERROR "no progress line expected when standard error is no terminal: ${erreurs}")
endif()
file(READ ${GOLDEN}/tournament.txt attendue)
if(NOT sortie STREQUAL attendue)
  message(FATAL_ERROR "tournament output changed:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dossier}/ResultaTournoi
                        ${GOLDEN}/ResultaTournoi RESULT_VARIABLE different)
if(different)
  file(READ ${dossier}/ResultaTournoi obtenu)
  message(FATAL_ERROR "ResultaTournoi changed:\n${obtenu}")
endif()
