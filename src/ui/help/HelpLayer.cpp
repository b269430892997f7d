// The line keys are numbered, so the lines are built in a loop; the reset button's pictures are
// localised.
#include "ui/help/HelpLayer.h"

#include <array>
#include <string>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "lib/hint/Hint.h"
#include "lib/text/WQTextManager.h"
#include "lib/tools/WQTools.h"
#include "ui/help/InfoPanelFrame.h"
#include "ui/menu/FrameButton.h"

namespace {

constexpr float kFirstLineY = 0.78f;
// The desktop's keys, above the help lines.
constexpr InfoPanelLine kDesktopKeysLine{"help_desktop_keys", 0.88f};
constexpr float kLinePitch = 0.1f;
constexpr ov::Vec2 kResetButtonAt{0.8f, 0.3f};
constexpr float kResetHintSeconds = 1.0f;

}  // namespace

HelpLayer* HelpLayer::create() {
  return ov::create<HelpLayer>();
}

bool HelpLayer::init() {
  if (!InfoPanel::init()) return false;
  ov::Sprite* board = InfoPanelFrame::addBoard(this);
  std::array<std::string, kLineCount> keys;
  std::array<InfoPanelLine, kLineCount> lines{};
  for (int i = 0; i < kLineCount; ++i) {
    keys[i] = "help_str_" + WQTools::wqIntToStr(i);
    lines[i] = {keys[i].c_str(), kFirstLineY - kLinePitch * static_cast<float>(i)};
  }
  InfoPanelFrame::addLines(board, lines);
  InfoPanelFrame::addLines(board, {&kDesktopKeysLine, 1});
  ov::Menu* menu = InfoPanelFrame::addMenuWithBackButton(
      board, [this](ov::Ref* sender) { btnBackCallback(sender); });
  WQTextManager* texts = WQTextManager::getInstance();
  ov::MenuItemSprite* reset = FrameButton::create(
      texts->getLocalImg("btn_reset_help_nor.png"), texts->getLocalImg("btn_reset_help_dow.png"),
      [this](ov::Ref* sender) { btnResetTeach(sender); });
  const ov::Size size = board->getContentSize();
  reset->setPosition(size.width * kResetButtonAt.x, size.height * kResetButtonAt.y);
  menu->addChild(reset);
  return true;
}

void HelpLayer::btnResetTeach(ov::Ref*) {
  GameData::getInstance()->restartTeaching();
  Hint* hint = Hint::getInstance();
  if (hint == nullptr) return;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  hint->setPosition(window.width / 2, window.height / 2);
  hint->setHint(WQTextManager::getInstance()->getStringByName("teach_reseted"), kResetHintSeconds);
}
