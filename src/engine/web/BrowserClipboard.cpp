// The page's clipboard: writing goes through the browser's asynchronous clipboard, which may
// refuse without a player's gesture (nothing is then copied); reading has no synchronous way in
// a page, so the player pastes into the browser's own text prompt.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/Clipboard.h"

// clang-format off
EM_JS(int, ovCopyText, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
  return 1;
});

EM_JS(char*, ovPromptText, (int maxBytes), {
  var value = window.prompt("") || "";
  if (lengthBytesUTF8(value) > maxBytes) value = "";
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});
// clang-format on

namespace ov {

bool setClipboardText(std::string_view text) {
  return ovCopyText(std::string(text).c_str()) != 0;
}

std::string clipboardText(std::size_t maxBytes) {
  const std::unique_ptr<char, decltype(&std::free)> text(ovPromptText(static_cast<int>(maxBytes)),
                                                         &std::free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace ov
