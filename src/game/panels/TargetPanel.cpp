// The board hangs above the panel's position, so placing the panel at the top edge of the window
// hides it until the show moves it down.
#include "game/panels/TargetPanel.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelAtlas.h"
#include "lib/text/WQTextManager.h"
#include "lib/tools/WQTools.h"

namespace {

// How far the board drops: 400 of the 768 design rows.
constexpr float kDropFraction = 0.5208333f;
// The digit strip, which init measures to find the size of one digit cell.
constexpr const char* kDigits = "target_nums.png";

}  // namespace

// Builds the board first, because the title and the digits are both placed by its size. False when
// the base or the label fails; a missing title picture is simply left out.
bool TargetPanel::init() {
  if (!WQGameStartPanel::init()) return false;
  ov::Sprite* board = ov::Sprite::createWithSpriteFrameName("target_panel.png");
  // An empty sprite stands in for a missing board picture, so the lines below still have a node to
  // work on.
  if (board == nullptr) board = ov::Sprite::create();
  const ov::Size boardSize = board->getContentSize();
  const std::string titleName = WQTextManager::getInstance()->getLocalImg("str_target.png");
  if (ov::Sprite* title = ov::Sprite::createWithSpriteFrameName(titleName)) {
    title->setPosition(0.5f * boardSize.width,
                       boardSize.height - 0.75f * title->getContentSize().height);
    board->addChild(title);
  }
  // With the bottom edge on the panel's origin, the whole board extends upwards from the panel's
  // position.
  board->setAnchorPoint({0.5f, 0.0f});
  board->setPosition(0.0f, 0.0f);
  addChild(board);

  ov::Size digits;
  if (ov::Texture* texture = ov::TextureCache::getInstance()->addImage(kDigits))
    digits = texture->getContentSize();
  // The strip holds ten equal cells starting at '0': a picture 300 wide gives cells 30 wide.
  targetLabel = ov::LabelAtlas::create("0", kDigits, static_cast<int>(digits.width / 10.0f),
                                       static_cast<int>(digits.height), '0');
  if (targetLabel == nullptr) return false;
  targetLabel->setScale(0.8f);
  targetLabel->setAnchorPoint({0.5f, 0.5f});
  targetLabel->setPosition(0.0f, 0.3939394f * boardSize.height);
  addChild(targetLabel, 1, lab_tag);
  return true;
}

// Needs a successful init, as the label is used unchecked. The cast drops any fraction of the
// target.
void TargetPanel::setArgs() {
  targetLabel->setString(
      WQTools::wqIntToStr(static_cast<int>(GameData::getInstance()->targetMoney)));
}

ov::FiniteTimeAction* TargetPanel::getAction() {
  const float drop = kDropFraction * ov::Director::getInstance()->getWinSize().height;
  // The two moves are equal and opposite, 400 down and 400 up in a window 768 high, so the panel
  // ends where it began and can be shown again.
  return ov::Sequence::create(ov::MoveBy::create(1.0f, {0.0f, -drop}), ov::DelayTime::create(1.5f),
                              ov::MoveBy::create(0.5f, {0.0f, drop}));
}
