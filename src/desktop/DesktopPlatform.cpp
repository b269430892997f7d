// The desktop's answers to the platform calls.
#include "desktop/DesktopPlatform.h"

#include <memory>
#include <vector>

#include "app/AppVersion.h"
#include "data/GameData.h"
#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopCaptions.h"
#include "desktop/DesktopDialog.h"
#include "desktop/DesktopToast.h"
#include "engine/scene/Director.h"
#include "platform/PlatformSides.h"

namespace {

DesktopDialogButton closeButton(DesktopCaption caption) {
  return {DesktopCaptions::get(caption), {}};
}

// A phone's app passes through the background on its way out, which saves the game; quitting
// here skips that, so the game is saved before the loop is told to end.
void quitGame() {
  GameData::getInstance()->saveData();
  ov::Director::getInstance()->end();
}

}  // namespace

void DesktopPlatform::install() {
  PlatformSides::setDesktopSide(std::make_shared<DesktopPlatform>());
}

std::optional<std::string> DesktopPlatform::getAppVersion() {
  return appVersion();
}

void DesktopPlatform::showCommentDialog(const std::string& info,
                                        const std::function<void()>& onRate) {
  DesktopDialog::show(info, {{DesktopCaptions::get(DesktopCaption::Rate), onRate},
                             closeButton(DesktopCaption::Later)});
}

void DesktopPlatform::showShareDialog(const std::string& info, const std::string&,
                                      const std::function<void()>& onShare) {
  DesktopDialog::show(info, {{DesktopCaptions::get(DesktopCaption::Share), onShare},
                             closeButton(DesktopCaption::Later)});
}

void DesktopPlatform::showWebDialog(const std::string& message, const std::string& url,
                                    bool force) {
  std::vector<DesktopDialogButton> buttons;
  if (DesktopBrowser::isOpenable(url)) {
    buttons.push_back(
        {DesktopCaptions::get(DesktopCaption::Open), [this, url] { openWebUrl(url); }});
    if (!force) buttons.push_back(closeButton(DesktopCaption::Later));
  } else {
    buttons.push_back(closeButton(DesktopCaption::Ok));
  }
  DesktopDialog::show(message, std::move(buttons));
}

void DesktopPlatform::showTipsDialog(const std::string& message) {
  DesktopDialog::show(message, {closeButton(DesktopCaption::Ok)});
}

void DesktopPlatform::showToast(const std::string& text) {
  DesktopToast::show(text);
}

void DesktopPlatform::openWebUrl(const std::string& url) {
  DesktopBrowser::open(url);
}

void DesktopPlatform::showExitView() {
  DesktopDialog::show(DesktopCaptions::quitQuestion(),
                      {{DesktopCaptions::get(DesktopCaption::Quit), &quitGame},
                       closeButton(DesktopCaption::Cancel)});
}
