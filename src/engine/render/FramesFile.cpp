// Frames files are plists of alternating <key>/<value> pairs; geometry is written as brace
// strings ("{{x,y},{w,h}}", "{x,y}") whose numbers are read in order.
#include "engine/render/FramesFile.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>
#include <cstring>

#include "engine/base/Log.h"
#include "toolchain/FromChars.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "res";

// The value element that follows <key>name</key> in a plist dictionary; null when absent.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, std::string_view name) {
  // Only the dictionary's own keys are walked, not those of nested ones, and the first match wins.
  for (const auto* key = dict->FirstChildElement("key"); key;
       key = key->NextSiblingElement("key")) {
    // An empty key has no text, hence the null test. When a value is missing, the element returned
    // is the next key, which callers tell by its name.
    if (key->GetText() && name == key->GetText()) return key->NextSiblingElement();
  }
  return nullptr;
}

// Reads exactly N numbers out of a brace string; false when there are more, fewer or junk.
template <std::size_t N>
bool readNumbers(const tinyxml2::XMLElement* value, std::array<float, N>& out) {
  // Takes dictValue's result as it comes, so an absent key fails here too.
  if (!value || std::strcmp(value->Name(), "string") != 0 || !value->GetText()) return false;
  std::string_view text = value->GetText();
  std::size_t count = 0;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (p < end) {
    // Braces, commas and spaces only part the numbers: "{{1,2},{30,40}}" fills out with 1, 2, 30,
    // 40.
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
      ++p;
      continue;
    }
    // Stops a number too many before it would be written past the end of out.
    if (count == N) return false;
    const auto [next, error] = toolchain::fromChars(p, end, out[count]);
    if (error != std::errc()) return false;
    ++count;
    p = next;
  }
  return count == N;
}

bool readBool(const tinyxml2::XMLElement* value, bool& out) {
  if (!value) return false;
  if (std::strcmp(value->Name(), "true") == 0)
    out = true;
  else if (std::strcmp(value->Name(), "false") == 0)
    out = false;
  else
    return false;
  return true;
}

// On false the frame may be half set, as rotated is stored before the sizes are tested;
// parseFramesFile then drops it.
bool readFrame(const tinyxml2::XMLElement* dict, FrameDescription& frame) {
  std::array<float, 4> rect{};
  std::array<float, 2> offset{}, source{};
  if (!readNumbers(dictValue(dict, "frame"), rect) ||
      !readNumbers(dictValue(dict, "offset"), offset) ||
      !readNumbers(dictValue(dict, "sourceSize"), source) ||
      !readBool(dictValue(dict, "rotated"), frame.rotated)) {
    return false;
  }
  // Sizes may be zero but not negative; the origin and the offset may have either sign.
  if (rect[2] < 0 || rect[3] < 0 || source[0] < 0 || source[1] < 0) return false;
  frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
  frame.offset = Vec2(offset[0], offset[1]);
  frame.sourceSize = Size(source[0], source[1]);
  return true;
}

}  // namespace

bool parseFramesFile(std::string_view xml, FramesFile& out) {
  // Emptied first and filled only by the move at the end, so each early return leaves out empty.
  out = {};
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
  const auto* plist = doc.FirstChildElement("plist");
  const auto* root = plist ? plist->FirstChildElement("dict") : nullptr;
  if (!root) return false;
  const auto* frames = dictValue(root, "frames");
  const auto* metadata = dictValue(root, "metadata");
  const auto* textureName = metadata ? dictValue(metadata, "textureFileName") : nullptr;
  if (!frames || std::strcmp(frames->Name(), "dict") != 0 || !textureName ||
      !textureName->GetText()) {
    return false;
  }
  FramesFile result;
  // Copied, since the text belongs to doc and goes with it on return.
  result.textureFileName = textureName->GetText();
  for (const auto* key = frames->FirstChildElement("key"); key;
       key = key->NextSiblingElement("key")) {
    const auto* value = key->NextSiblingElement();
    FrameDescription frame;
    frame.name = key->GetText() ? key->GetText() : "";
    // readFrame runs last, and only on a dict. A key without a value finds the next key here,
    // fails the name test and is skipped; the loop then goes on with that next key.
    if (frame.name.empty() || !value || std::strcmp(value->Name(), "dict") != 0 ||
        !readFrame(value, frame)) {
      logError(kLog,
               "unreadable frame '" + frame.name + "' in frames file of " + result.textureFileName);
      continue;
    }
    result.frames.push_back(std::move(frame));
  }
  out = std::move(result);
  return true;
}

}  // namespace ov
