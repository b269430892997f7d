# Turns the level layouts into a C++ source holding the text as bytes, so the program carries
# its levels and needs no data file at run time. Run with -DINPUT=<levels.txt> -DOUTPUT=<.cpp>.
file(READ ${INPUT} levelBytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," levelBytes "${levelBytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from data/levels/levels.txt at build time; edit that file instead.\n"
  "#include \"game/levels/LevelData.h\"\n\n"
  "namespace {\n"
  "constexpr char kLevelText[] = {${levelBytes}};\n"
  "}  // namespace\n\n"
  "std::string_view LevelData::text() {\n"
  "  return {kLevelText, sizeof kLevelText};\n"
  "}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
