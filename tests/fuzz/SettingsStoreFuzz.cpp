// The settings file: a damaged or hostile file is refused or read, and what is read encodes back
// to a file that reads the same.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "engine/storage/SettingsFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ov::SettingsFileFormat::Values values;
  std::string problem;
  if (!ov::SettingsFileFormat::decode(fuzz::asText(data, size), values, problem)) return 0;
  ov::SettingsFileFormat::Values again;
  if (!ov::SettingsFileFormat::decode(ov::SettingsFileFormat::encode(values), again, problem) ||
      again != values) {
    std::abort();
  }
  return 0;
}
