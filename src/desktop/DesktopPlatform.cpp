#include "desktop/DesktopPlatform.h"

#include <memory>

#include "data/GameData.h"
#include "desktop/DesktopBrowser.h"
#include "engine/scene/Director.h"
#include "host/DesktopCaptions.h"
#include "host/DesktopDialog.h"
#include "platform/PlatformSides.h"

namespace {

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

void DesktopPlatform::openWebUrl(const std::string& url) {
  DesktopBrowser::open(url);
}

void DesktopPlatform::showExitView() {
  DesktopDialog::show(DesktopCaptions::quitQuestion(),
                      {{DesktopCaptions::get(DesktopCaption::Quit), &quitGame},
                       {DesktopCaptions::get(DesktopCaption::Cancel), {}}});
}
