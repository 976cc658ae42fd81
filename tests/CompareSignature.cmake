# Runs `brandovel-cli bench` and compares its signature line with the golden one: the hash of
# the values, moves and verdicts, then the fast engine's node count, the deepening analysis's and
# the solver's (another move ordering of any of them changes its own count), then Maitre's own
# hash and node count on its node budget.
execute_process(COMMAND ${CLI} bench OUTPUT_VARIABLE sortie RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "brandovel-cli bench failed (${code}):\n${sortie}")
endif()
message("${sortie}")
string(REGEX MATCH "signature [0-9a-f]+ [0-9]+ analyse [0-9]+ solve [0-9]+ maitre [0-9a-f]+ [0-9]+"
       obtenue "${sortie}")
file(STRINGS ${GOLDEN} attendue REGEX "^signature ")
if(NOT obtenue STREQUAL attendue)
  message(FATAL_ERROR "bench signature changed: got '${obtenue}', expected '${attendue}'.\n"
                      "If the change of play is intended, update ${GOLDEN}.")
endif()
