// The popup's look and its one run: the digits are the level-end atlas, cut into ten cells.
#include "game/player/MoneyAdd.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "lib/tools/WQTools.h"

namespace {

constexpr const char* kSignFrame = "game_over_gold_sign.png";
constexpr const char* kDigits = "game_over_nums.png";
constexpr int kDigitCells = 10;
constexpr float kRise = 150.0f;
constexpr float kRiseSeconds = 1.0f;
// Longer than the rise, so the fade sets the length of the combined step: the popup hangs still
// for its last 0.2 s of fading.
constexpr float kFadeSeconds = 1.2f;
constexpr float kLingerSeconds = 1.0f;

}  // namespace

MoneyAdd* MoneyAdd::create() {
  return ov::create<MoneyAdd>();
}

// Meant for one call per popup: each call adds another sign and amount and starts another run.
void MoneyAdd::setMoney(int money) {
  ov::Sprite* sign = ov::Sprite::createWithSpriteFrameName(kSignFrame);
  sign->setPosition(0.0f, 0.0f);
  addChild(sign);

  // The atlas picture is opened as a sprite only to learn its cell size.
  const ov::Size digits = ov::Sprite::create(kDigits)->getContentSize();
  // The atlas starts at '0', so the cells stand for 0 to 9 from left to right.
  ov::LabelAtlas* amount = ov::LabelAtlas::create(WQTools::wqIntToStr(money), kDigits,
                                                  static_cast<int>(digits.width / kDigitCells),
                                                  static_cast<int>(digits.height), '0');
  // Anchored at its left edge, the amount grows to the right and a longer number never runs back
  // over the sign.
  amount->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
  amount->setPosition(sign->getContentSize().width * 0.5f, 0.0f);
  addChild(amount);

  setOpacity(255);
  // Rise and fade start together; the rise ends at 1.0 s, the fade at 1.2 s, and after the wait
  // the popup is removed at 2.2 s.
  runAction(ov::Sequence::create(
      ov::Spawn::create(ov::MoveBy::create(kRiseSeconds, ov::Vec2(0.0f, kRise)),
                        ov::FadeTo::create(kFadeSeconds, 0)),
      ov::DelayTime::create(kLingerSeconds),
      ov::CallFunc::create([this] { showMoneyEndCallback(); })));
}

void MoneyAdd::showMoneyEndCallback() {
  // The parent's hold on the popup ends here, so nothing may use the popup after this call.
  removeFromParentAndCleanup(true);
}
