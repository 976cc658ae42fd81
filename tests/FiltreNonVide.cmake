# Runs a GoogleTest program on a filter of patterns joined by ':' (no negative patterns), and
# fails when one of the patterns selects no test: a renamed or removed test cannot drop out of
# a run unnoticed (the ThreadSanitizer runs select their tests this way). Googletest 1.12 has
# no flag for this.
#   cmake -DPROGRAMME=<test program> -DFILTRE=<A.*:B.c> -P FiltreNonVide.cmake
string(REPLACE ":" ";" motifs "${FILTRE}")
foreach(motif IN LISTS motifs)
  execute_process(COMMAND ${PROGRAMME} --gtest_list_tests --gtest_filter=${motif}
                  OUTPUT_VARIABLE liste RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAMME} could not list its tests (${code})")
  endif()
  # A test is listed on a line of its own, indented by two spaces under its suite.
  if(NOT liste MATCHES "\n  [^ \n]")
    message(FATAL_ERROR "the pattern '${motif}' selects no test of ${PROGRAMME}")
  endif()
endforeach()
execute_process(COMMAND ${PROGRAMME} --gtest_filter=${FILTRE} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} --gtest_filter=${FILTRE} failed (${code})")
endif()
