// Bounded parsing of the configuration document.
#include "ops/WQConfigDocument.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"

namespace {

// Checks a text in order of cost and risk before it reaches the caller: size first, then a flat
// scan for nesting, then the real parse, then the type of the root. The first failed check logs
// its reason and ends the work.
constexpr const char* kLogSubsystem = "config";

void refuse(const std::string& why) {
  ov::logWarning(kLogSubsystem, "configuration document ignored: " + why);
}

}  // namespace

int WQConfigDocument::measureDepth(const std::string& text, int maxDepth) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
      if (depth > deepest) deepest = depth;
      if (deepest > maxDepth) return maxDepth + 1;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool WQConfigDocument::parse(const std::string& text, rapidjson::Document& out) {
  if (text.size() > kMaxBytes) {
    refuse("larger than " + std::to_string(kMaxBytes) + " bytes");
    return false;
  }
  // This must come before Parse, which recurses per level: 64 levels pass, 65 are refused.
  if (measureDepth(text, kMaxDepth) > kMaxDepth) {
    refuse("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return false;
  }
  out.Parse(text.data(), text.size());
  if (out.HasParseError()) {
    refuse(std::string("not JSON (") + rapidjson::GetParseError_En(out.GetParseError()) +
           " at byte " + std::to_string(out.GetErrorOffset()) + ")");
    return false;
  }
  if (!out.IsObject()) {
    refuse("the top level is not an object");
    return false;
  }
  return true;
}
