# Writes a C++ source holding every bench position file as a raw string literal.
# Inputs: SORTIE (the .cpp to write) and POSITIONS (the files, in order).
file(WRITE "${SORTIE}.tmp" "#include \"SuiteBench.h\"\n\nconst PositionBench PositionsBench[] = {\n")
set(nombre 0)
foreach(f IN LISTS POSITIONS)
  file(READ "${f}" texte)
  get_filename_component(nom "${f}" NAME_WE)
  file(APPEND "${SORTIE}.tmp" "    {\"${nom}\", R\"KORV(")
  file(APPEND "${SORTIE}.tmp" "${texte}")
  file(APPEND "${SORTIE}.tmp" ")KORV\"},\n")
  math(EXPR nombre "${nombre} + 1")
endforeach()
file(APPEND "${SORTIE}.tmp" "};\n\nconst int32_t NombrePositionsBench = ${nombre};\n")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
