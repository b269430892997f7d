// XML property-list output with the escaping the values need (apostrophes and ampersands occur in
// the French and English texts).
#include "media/texts/PlistDictionaryWriter.h"

#include <fstream>
#include <string>

namespace assetgen::media {
namespace {

// Entries go out in the order given, as key and string elements of a single dict, and both halves
// of each pair pass through escapeXml on the way.
std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        // Bytes of multi-byte UTF-8 characters are 0x80 or above, so they land here and stay
        // intact. Quotes may stay plain because the text is element content, not an attribute.
        out += c;
    }
  }
  return out;
}

}  // namespace

bool writePlistDictionary(const std::filesystem::path& file,
                          const std::vector<StringEntry>& entries) {
  // Binary mode keeps each "\n" a single byte on Windows too. If opening fails, the stream stays
  // in a failed state through the writes, and the return value reports it.
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries) {
    out << "\t<key>" << escapeXml(key) << "</key>\n\t<string>" << escapeXml(value) << "</string>\n";
  }
  out << "</dict>\n</plist>\n";
  return static_cast<bool>(out);
}

}  // namespace assetgen::media
