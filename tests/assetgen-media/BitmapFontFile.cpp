// Reads "key=value" tokens line by line; quoted values (file names) have no spaces here.
#include "BitmapFontFile.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "GeneratedFiles.h"

namespace media_test {
namespace {

// Parses BMFont text into a BitmapFontFile and reads a picture's size from its PNG header. Each
// line's first word selects the record, and the remaining tokens become a map of attributes from
// which numbers are taken by name. A font file that cannot be opened yields an empty font.
std::map<std::string, std::string> attributesOf(std::istringstream& line) {
  std::map<std::string, std::string> attributes;
  std::string token;
  while (line >> token) {
    const auto equals = token.find('=');
    if (equals == std::string::npos) continue;
    std::string value = token.substr(equals + 1);
    // Strips the quotes: a seven-character "a.png" with its quotes becomes the five characters
    // inside.
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    attributes[token.substr(0, equals)] = value;
  }
  return attributes;
}

// A missing attribute gives -1, while text that does not start with a number makes std::stoi
// throw.
int number(const std::map<std::string, std::string>& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? -1 : std::stoi(found->second);
}

}  // namespace

BitmapFontFile readBitmapFont(const std::filesystem::path& path) {
  BitmapFontFile font;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream line(text);
    std::string tag;
    line >> tag;
    const auto attributes = attributesOf(line);
    if (tag == "common") {
      font.lineHeight = number(attributes, "lineHeight");
      font.scaleW = number(attributes, "scaleW");
      font.scaleH = number(attributes, "scaleH");
    } else if (tag == "page") {
      // Grows the list to fit the id and never shrinks it, so page lines may come in any order.
      font.pageFiles.resize(
          std::max<std::size_t>(font.pageFiles.size(), number(attributes, "id") + 1));
      font.pageFiles[number(attributes, "id")] = attributes.at("file");
    } else if (tag == "char") {
      font.chars[static_cast<char32_t>(number(attributes, "id"))] = {
          number(attributes, "x"), number(attributes, "y"), number(attributes, "width"),
          number(attributes, "height"), number(attributes, "page")};
    }
  }
  return font;
}

PngSize readPngSize(const std::filesystem::path& path) {
  const std::string bytes = readWholeFile(path);
  // Width and height end at byte 24. The comparison starts at 1 because the signature's first byte
  // is not a letter.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {};
  const auto bigEndian = [&](std::size_t at) {
    int value = 0;
    // Bytes 0, 0, 4, 112 give 4 * 256 + 112 = 1136; the unsigned cast keeps bytes above 127 from
    // turning negative.
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {bigEndian(16), bigEndian(20)};
}

}  // namespace media_test
