// The line keys are numbered, so the lines are built in a loop. The reset button's pictures are
// bare faces; its caption is written in the language of the texts, as every other text is.
#include "ui/help/HelpLayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "lib/hint/Hint.h"
#include "lib/options/CurrentOptions.h"
#include "lib/text/WQTextManager.h"
#include "lib/tools/WQTools.h"
#include "ui/help/InfoPanelFrame.h"
#include "ui/menu/FrameButton.h"
#include "ui/options/KeyLabels.h"

namespace {

constexpr float kFirstLineY = 0.78f;
// The desktop's keys, above the help lines.
constexpr float kDesktopKeysY = 0.88f;
constexpr float kLinePitch = 0.1f;
constexpr ov::Vec2 kResetButtonAt{0.8f, 0.3f};
constexpr float kResetHintSeconds = 1.0f;
constexpr const char* kResetCaptionKey = "help_reset_button";
constexpr const char* kCaptionFont = "btnFont.fnt";
// The caption's largest scale, and what it keeps clear of the face's rounded ends and rims.
constexpr float kCaptionScale = 0.8f;
constexpr ov::Size kCaptionMargin{26.0f, 14.0f};

// Writes the caption in the middle of the button, shrunk to fit its face if need be.
void addCaption(ov::MenuItemSprite* button, const std::string& text) {
  ov::LabelBMFont* caption = ov::LabelBMFont::create(text, kCaptionFont);
  const ov::Size face = button->getContentSize();
  const ov::Size drawn = caption->getContentSize();
  float scale = kCaptionScale;
  if (drawn.width > 0.0f)
    scale = std::min(scale, (face.width - kCaptionMargin.width) / drawn.width);
  if (drawn.height > 0.0f) {
    scale = std::min(scale, (face.height - kCaptionMargin.height) / drawn.height);
  }
  caption->setScale(scale);
  caption->setPosition(face.width / 2, face.height / 2);
  button->addChild(caption);
}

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
  InfoPanelFrame::addText(board, KeyLabels::helpLine(CurrentOptions::get()), kDesktopKeysY);
  ov::Menu* menu = InfoPanelFrame::addMenuWithBackButton(
      board, [this](ov::Ref* sender) { btnBackCallback(sender); });
  WQTextManager* texts = WQTextManager::getInstance();
  ov::MenuItemSprite* reset = FrameButton::create(
      texts->getLocalImg("btn_reset_help_nor.png"), texts->getLocalImg("btn_reset_help_dow.png"),
      [this](ov::Ref* sender) { btnResetTeach(sender); });
  addCaption(reset, texts->getStringByName(kResetCaptionKey));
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
