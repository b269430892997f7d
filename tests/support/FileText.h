// Reading back what a test or the program wrote, for the suites that compare whole files.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace spinetest {

// The whole content of a file, byte for byte; empty when there is none.
inline std::string readText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace spinetest
