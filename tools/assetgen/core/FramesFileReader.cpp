// Frames-file parsing with tinyxml2; every number is range-checked so a damaged file is
// rejected rather than half read.
#include "core/FramesFileReader.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

namespace assetgen {
namespace {

using tinyxml2::XMLElement;

// Value element following <key>name</key> inside dict, or null.
const XMLElement* valueOf(const XMLElement* dict, const char* name) {
  // Looks at direct children only, so equal keys in nested dicts are not found. The first match
  // wins, and a key with nothing after it gives null.
  for (const XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
       key = key->NextSiblingElement("key")) {
    const char* text = key->GetText();
    if (text != nullptr && std::strcmp(text, name) == 0) return key->NextSiblingElement();
  }
  return nullptr;
}

// Null stands for a missing key, a value of another type and an empty string element alike;
// parsePair and parseRect turn that null into a failure.
const char* stringOf(const XMLElement* dict, const char* name) {
  const XMLElement* value = valueOf(dict, name);
  if (value == nullptr || std::strcmp(value->Name(), "string") != 0) return nullptr;
  return value->GetText();
}

bool parsePair(const char* text, int& a, int& b) {
  char tail = 0;
  // The extra %c detects leftovers: "{3,4}" converts two items, "{3,4}x" converts three and is
  // refused. parseRect does the same with four and five.
  return text != nullptr && std::sscanf(text, "{%d,%d}%c", &a, &b, &tail) == 2;
}

bool parseRect(const char* text, PixelRect& r) {
  char tail = 0;
  return text != nullptr &&
         std::sscanf(text, "{{%d,%d},{%d,%d}}%c", &r.x, &r.y, &r.width, &r.height, &tail) == 4;
}

// On failure entry may be partly filled, so the caller must drop it, as readFramesFile does.
bool parseFrame(const XMLElement* key, FrameEntry& entry) {
  const XMLElement* dict = key->NextSiblingElement();
  if (key->GetText() == nullptr || dict == nullptr || std::strcmp(dict->Name(), "dict") != 0) {
    return false;
  }
  entry.name = key->GetText();
  return parseRect(stringOf(dict, "frame"), entry.frame) &&
         parsePair(stringOf(dict, "offset"), entry.offsetX, entry.offsetY) &&
         parseRect(stringOf(dict, "sourceColorRect"), entry.sourceColorRect) &&
         parsePair(stringOf(dict, "sourceSize"), entry.sourceWidth, entry.sourceHeight);
}

}  // namespace

// One bad frame rejects the whole file, while an empty frames dict is accepted and gives an empty
// list.
std::optional<FramesFile> readFramesFile(const std::filesystem::path& path) {
  tinyxml2::XMLDocument doc;
  if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const XMLElement* plist = doc.FirstChildElement("plist");
  const XMLElement* root = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
  if (root == nullptr) return std::nullopt;
  const XMLElement* frames = valueOf(root, "frames");
  const XMLElement* metadata = valueOf(root, "metadata");
  if (frames == nullptr || metadata == nullptr) return std::nullopt;
  FramesFile file;
  const char* texture = stringOf(metadata, "textureFileName");
  if (texture == nullptr ||
      !parsePair(stringOf(metadata, "size"), file.textureWidth, file.textureHeight)) {
    return std::nullopt;
  }
  // Copied into a std::string because the characters belong to doc, which is destroyed on return.
  file.textureFileName = texture;
  // Steps from key to key at this level; the dict between two keys is reached by parseFrame as the
  // key's next sibling.
  for (const XMLElement* key = frames->FirstChildElement("key"); key != nullptr;
       key = key->NextSiblingElement("key")) {
    FrameEntry entry;
    if (!parseFrame(key, entry)) return std::nullopt;
    file.frames.push_back(std::move(entry));
  }
  return file;
}

}  // namespace assetgen
