# Writes a C++ source holding every bench position file as a raw string literal.
# Inputs: SORTIE (the .cpp to write), POSITIONS (the files, in order), TABLEAU (the array's name,
# its count being Nombre${TABLEAU}).
if(NOT TABLEAU)
  set(TABLEAU PositionsBench)
endif()
file(WRITE "${SORTIE}.tmp" "#include \"SuiteBench.h\"\n\nconst PositionBench ${TABLEAU}[] = {\n")
set(nombre 0)
foreach(f IN LISTS POSITIONS)
  file(READ "${f}" texte)
  get_filename_component(nom "${f}" NAME_WE)
  file(APPEND "${SORTIE}.tmp" "    {\"${nom}\", R\"KORV(")
  file(APPEND "${SORTIE}.tmp" "${texte}")
  file(APPEND "${SORTIE}.tmp" ")KORV\"},\n")
  math(EXPR nombre "${nombre} + 1")
endforeach()
file(APPEND "${SORTIE}.tmp" "};\n\nconst int32_t Nombre${TABLEAU} = ${nombre};\n")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
