// Walks the <dict> pairs with tinyxml2; a key without a following text value is dropped rather
// than shifting every later pair.
#include "lib/text/PlistStringTable.h"

#include <tinyxml2.h>

#include <cstring>

namespace {

bool isTextValue(const tinyxml2::XMLElement& element) {
  const char* name = element.Name();
  return std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
         std::strcmp(name, "real") == 0;
}

}  // namespace

bool PlistStringTable::parse(std::string_view xml, std::map<std::string, std::string>& out) {
  out.clear();
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
  // A dictionary at the top of the document, without the plist element around it, is accepted too.
  const tinyxml2::XMLElement* dict =
      root != nullptr ? root->FirstChildElement("dict") : document.FirstChildElement("dict");
  if (dict == nullptr) return false;
  for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
       key = key->NextSiblingElement("key")) {
    // Takes the next element of whatever kind: when it is another key or an array, this key is
    // skipped and the loop goes on from the next key.
    const tinyxml2::XMLElement* value = key->NextSiblingElement();
    if (value == nullptr || !isTextValue(*value)) continue;
    // GetText() is null for an empty element, and a std::string must not be assigned null, so both
    // sides fall back to "".
    const char* keyText = key->GetText();
    const char* valueText = value->GetText();
    // When a key appears twice, the later value wins.
    out[keyText != nullptr ? keyText : ""] = valueText != nullptr ? valueText : "";
  }
  return true;
}
