/*
 * Passes text to and from SDL's clipboard, and does so only while SDL's video subsystem is
 * running.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace ov {

bool setClipboardText(std::string_view text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::string clipboardText(std::size_t maxBytes) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() == SDL_FALSE) return {};
  // SDL returns a buffer that the caller must release with SDL_free, so the pointer owns it on
  // every return below.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  if (text == nullptr) return {};
  const std::string_view held(text.get());
  return held.size() <= maxBytes ? std::string(held) : std::string();
}

}  // namespace ov
