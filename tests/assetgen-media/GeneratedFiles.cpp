// Plain readers, kept apart from the generator's code so the checks do not trust its writers.
#include "GeneratedFiles.h"

#include <tinyxml2.h>

#include <fstream>
#include <sstream>

#include "lib/text/GameLanguages.h"

namespace media_test {

// Turns files on disk into plain containers: a dictionary from a language plist, a byte string
// from a whole file, code points from UTF-8 text. The two file readers signal failure by an empty
// result and not by an error, so a caller has to check for emptiness itself. Language files are
// located through resourcePath, which starts from the folder set at build time.
std::filesystem::path resourcePath(const std::string& name) {
  return std::filesystem::path(OREVAULT_TEST_RES_DIR) / name;
}

const std::vector<std::string>& shippedLanguages() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> codes;
    for (const GameLanguage& language : kGameLanguages) codes.emplace_back(language.code);
    return codes;
  }();
  return tags;
}

std::map<std::string, std::string> readTextFile(const std::string& languageTag) {
  std::map<std::string, std::string> entries;
  tinyxml2::XMLDocument document;
  const std::string path = resourcePath("wqgameinfo_" + languageTag + ".plist").string();
  if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return entries;
  const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
  const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
  if (dict == nullptr) return entries;
  for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
       key = key->NextSiblingElement("key")) {
    const tinyxml2::XMLElement* value = key->NextSiblingElement();
    // A missing or non-string value ends the reading, and the entries gathered so far are still
    // returned.
    if (value == nullptr || std::string(value->Name()) != "string") break;
    // GetText gives null for an empty element, stored here as an empty string. A repeated key
    // keeps its last value.
    entries[key->GetText() ? key->GetText() : ""] = value->GetText() ? value->GetText() : "";
  }
  return entries;
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte: for C3 A9, C3 & 1F is 3, and 3 << 6 | 29
    // gives E9.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

}  // namespace media_test
