// The desktop dialog captions are keys of the game's text files, so they speak every language
// the game ships.
#include "host/DesktopCaptions.h"

#include "lib/text/WQTextManager.h"

namespace {

// In DesktopCaption order.
constexpr const char* kCaptionKeys[] = {
    "desktop_quit", "desktop_cancel", "desktop_open", "desktop_later",
    "desktop_rate", "desktop_share",  "desktop_ok",
};

std::string text(const char* key) {
  return WQTextManager::getInstance()->getStringByName(key);
}

}  // namespace

std::string DesktopCaptions::get(DesktopCaption caption) {
  return text(kCaptionKeys[static_cast<int>(caption)]);
}

std::string DesktopCaptions::quitQuestion() {
  return text("desktop_quit_question");
}
