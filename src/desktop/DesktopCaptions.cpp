// The desktop dialog captions by language.
#include "desktop/DesktopCaptions.h"

#include "lib/text/DeviceLanguage.h"

namespace {

struct CaptionText {
  const char* english;
  const char* chinese;
};

// In DesktopCaption order.
constexpr CaptionText kCaptions[] = {
    {"Quit", "退出"},   {"Cancel", "取消"}, {"Open", "打开"}, {"Later", "以后再说"},
    {"Rate", "去评分"}, {"Share", "分享"},  {"OK", "好的"},
};

constexpr CaptionText kQuitQuestion{"Leave the mine and quit the game?", "确定要退出游戏吗？"};

// The language is asked for on each call, so no caption is kept from an earlier language.
std::string inDeviceLanguage(const CaptionText& text) {
  return DeviceLanguage::current() == LanguageType::CHINESE ? text.chinese : text.english;
}

}  // namespace

std::string DesktopCaptions::get(DesktopCaption caption) {
  // The enum value is the index: Later is 3 and reads the fourth entry. A new DesktopCaption needs
  // its entry at the same place in kCaptions.
  return inDeviceLanguage(kCaptions[static_cast<int>(caption)]);
}

std::string DesktopCaptions::quitQuestion() {
  return inDeviceLanguage(kQuitQuestion);
}
