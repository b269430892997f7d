// The timer runs as a progress action on the bar, so pausing the bar is pausing the level's
// clock, and the clock prop only has to restart that action from a later point.
#include "game/bars/GameTopLayer.h"

#include <cstdio>

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/bars/DigitAtlasLabel.h"
#include "game/bars/TopBarTables.h"
#include "game/particles/ParticleBijo.h"
#include "lib/tools/WQTools.h"

namespace {

// Maps run from 0 to 3, so map 2 is the last one with a map after it to open.
constexpr int kLastUnlockingMap = 2;
constexpr float kAbsent = -1.0f;
constexpr float kLabelScale = 0.4f;
constexpr float kRowDrop = 0.6f;
constexpr int kSparkleZOrder = 1;
constexpr const char* kBoxFrame = "top_target_bg.png";
constexpr const char* kDigits = "game_over_nums.png";

// Box centres as fractions of the window width; kAbsent leaves the box out.
struct TopBarPlaces {
  float target;
  float money;
  float secondMoney;
  float bijouPanel;
  float timer;
};

constexpr TopBarPlaces kSharedScreenPlaces{.target = 0.125f,
                                           .money = 1.0f / 3.0f,
                                           .secondMoney = kAbsent,
                                           .bijouPanel = 2.0f / 3.0f,
                                           .timer = 8.0f / 9.0f};
constexpr TopBarPlaces kContestPlaces{.target = kAbsent,
                                      .money = 0.125f,
                                      .secondMoney = 8.0f / 9.0f,
                                      .bijouPanel = kAbsent,
                                      .timer = 0.5f};

// Falls back to an empty sprite when the frame name is unknown, so callers can set positions and
// add children without testing for null.
ov::Sprite* frameSprite(const char* frameName) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(frameName);
  return sprite != nullptr ? sprite : ov::Sprite::create();
}

// Skips a null label, because each mode leaves some counters out: contest has no target label, the
// other layout no second money label.
void showNumber(ov::LabelAtlas* label, unsigned value) {
  if (label != nullptr) label->setString(WQTools::wqIntToStr(static_cast<int>(value)));
}

bool isContest() {
  return GameData::getInstance()->gameMode == kContestMode;
}

int currentMap() {
  return static_cast<int>(GameData::getInstance()->currentMap);
}

// Both the first run and the clock prop's restart measure against this limit, so a percentage of
// the bar turns into seconds the same way in each: on map 0 a half-full bar means 29 of 58
// seconds.
float levelSeconds() {
  return static_cast<float>(timeLimitByMap[currentMap()]);
}

}  // namespace

GameTopLayer* GameTopLayer::create() {
  return ov::create<GameTopLayer>();
}

bool GameTopLayer::init() {
  if (!ov::Layer::init()) return false;
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  // The row must be known before any box is added, since addBox() and addTimer() read rowY. Boxes
  // are centred on it, so 0.6 of a box height below the window's top leaves a gap of 0.1 of a
  // height above them.
  rowY = win.height - kRowDrop * frameSprite(kBoxFrame)->getContentSize().height;

  const TopBarPlaces& places = isContest() ? kContestPlaces : kSharedScreenPlaces;
  // An exact float comparison works here because the table stores the very constant it is compared
  // with; a computed place would need another test.
  if (places.target != kAbsent)
    addBox(places.target * win.width, "top_icon_target.png", &targetLabel);
  addBox(places.money * win.width, "top_icon_gold.png", &moneyLabel);
  if (places.secondMoney != kAbsent)
    addBox(places.secondMoney * win.width, "top_icon_gold.png", &secondMoneyLabel);
  if (places.bijouPanel != kAbsent) {
    bijouPanel = frameSprite(kBoxFrame);
    bijouPanel->setPosition(places.bijouPanel * win.width, rowY);
    addChild(bijouPanel);
  }
  addTimer(places.timer * win.width);
  // The target and second money labels may stay null, but resetLayer(), pause() and runTimer() use
  // levelTimer without a test, so a layer lacking it must fail here.
  return moneyLabel != nullptr && levelTimer != nullptr;
}

// Icon and label are placed in the box's own coordinates as fractions of its size, so they follow
// the box wherever x puts it. When the label can't be made, the box still appears and *label is
// left null.
void GameTopLayer::addBox(float x, const char* iconFrame, ov::LabelAtlas** label) {
  ov::Sprite* box = frameSprite(kBoxFrame);
  const ov::Size size = box->getContentSize();
  ov::Sprite* icon = frameSprite(iconFrame);
  icon->setPosition(size.width / 10.0f, 0.5f * size.height);
  box->addChild(icon);
  *label = createDigitAtlasLabel("0", kDigits);
  if (*label != nullptr) {
    (*label)->setAnchorPoint({0.5f, 0.5f});
    (*label)->setScale(kLabelScale);
    (*label)->setPosition(0.56f * size.width, 0.55f * size.height);
    box->addChild(*label);
  }
  box->setPosition(x, rowY);
  addChild(box);
}

void GameTopLayer::addTimer(float x) {
  ov::Sprite* frame = frameSprite("top_progress_fg.png");
  const ov::Size size = frame->getContentSize();
  ov::Sprite* clock = frameSprite("top_icon_time.png");
  clock->setPosition(-0.025f * size.width, 0.5f * size.height);
  frame->addChild(clock, 1);
  levelTimer = ov::ProgressTimer::create(frameSprite("top_progress.png"));
  if (levelTimer != nullptr) {
    levelTimer->setType(ov::ProgressTimer::Type::Bar);
    levelTimer->setMidpoint({0.0f, 0.0f});
    // Change along x alone, with the midpoint at x 0, makes the bar shrink towards its left end.
    levelTimer->setBarChangeRate({1.0f, 0.0f});
    levelTimer->setPercentage(100.0f);
    levelTimer->setPosition(0.5f * size.width, 0.5f * size.height);
    // The negative z order draws the bar beneath its frame, while the clock icon at 1 lies above
    // it.
    frame->addChild(levelTimer, -1);
  }
  frame->setPosition(x, rowY);
  addChild(frame);
}

void GameTopLayer::onEnter() {
  ov::Layer::onEnter();
  GameData::getInstance()->addAListener(this);
}

void GameTopLayer::onExit() {
  GameData::getInstance()->removeAListener(this);
  ov::Layer::onExit();
}

void GameTopLayer::runTimer(float percentage, float seconds) {
  // The old run has to go first: its sequence would otherwise still reach its own timeUpCallback()
  // and end the level at the earlier time.
  levelTimer->stopAllActions();
  levelTimer->runAction(ov::Sequence::create(ov::ProgressFromTo::create(seconds, percentage, 0.0f),
                                             ov::CallFunc::create([this] { timeUpCallback(); })));
}

void GameTopLayer::startProgress() {
  runTimer(100.0f, levelSeconds());
}

void GameTopLayer::timeUpCallback() {
  // The level is looked up when the time runs out, and nothing happens if there is none by then.
  if (GameScene* level = GameScene::peekInstance()) level->gameOver();
}

// The bar's percentage is the sole record of the time left, so it is turned back into seconds,
// extended and converted again. On map 0 (58 seconds) at 50 percent with 5 extra seconds: 29 + 5 =
// 34 seconds, or 58.6 percent, cut to 58. The new run goes from 58 to 0 over the full 34 seconds,
// so the cut shifts the bar slightly but not the end of this run.
void GameTopLayer::resetProgressTimer() {
  GameData* data = GameData::getInstance();
  const float limit = levelSeconds();
  const float remaining =
      levelTimer->getPercentage() * limit / 100.0f + static_cast<float>(data->extraTime);
  const auto startPercentage = static_cast<int>(remaining / limit * 100.0f);
  // Clearing the extra seconds marks them as taken; otherwise the next data change would add them
  // again.
  data->extraTime = 0;
  // Above 100 the bar simply stays full until the run comes down to it.
  runTimer(static_cast<float>(startPercentage), remaining);
}

void GameTopLayer::showNumbers() {
  const GameData* data = GameData::getInstance();
  showNumber(moneyLabel, data->roundMoney);
  showNumber(secondMoneyLabel, data->roundMoneySecond);
  showNumber(targetLabel, data->targetMoney);
}

void GameTopLayer::datachangeHandler() {
  showNumbers();
  // Data changes arrive for many reasons, such as a prop being applied, so the timer is restarted
  // only when there are seconds to take up.
  if (GameData::getInstance()->extraTime != 0u) resetProgressTimer();
  if (!isContest()) resetBijou();
}

void GameTopLayer::resetLayer() {
  levelTimer->setPercentage(100.0f);
  levelTimer->stopAllActions();
  showNumbers();
  if (!isContest()) resetBijou();
}

void GameTopLayer::pause() {
  // The timer sits inside its frame rather than directly on the layer, and its action is held by
  // this call of its own.
  levelTimer->pause();
  ov::Layer::pause();
}

void GameTopLayer::resume() {
  levelTimer->resume();
  ov::Layer::resume();
}

// On map 0, whose codes are 151, 154, 155 and 157, code 155 gives slot 2 and code 152 gives -1.
int GameTopLayer::getBijouRank(int code) const {
  const auto& codes = bijouCodesByMap[currentMap()];
  for (int slot = 0; slot < kBijouSlotCount; ++slot)
    if (codes[slot] == code) return slot;
  return -1;
}

void GameTopLayer::resetBijou() {
  if (bijouPanel == nullptr) return;
  // This runs on each data change outside contest mode, so the old sprites must go first or new
  // ones would pile up on them. Sparkles left on the panel go with them.
  bijouPanel->removeAllChildren();
  const ov::Size panel = bijouPanel->getContentSize();
  const int map = currentMap();
  char frameName[32];
  auto addBijou = [&](const char* format, int code, int slot) {
    std::snprintf(frameName, sizeof frameName, format, code);
    ov::Sprite* bijou = frameSprite(frameName);
    bijou->setPosition(panel.width * bijouSlotPos[slot].x, panel.height * bijouSlotPos[slot].y);
    bijouPanel->addChild(bijou);
  };
  // The dimmed faces go in first, so a lit face added later at the same slot covers its dimmed
  // one.
  for (int slot = 0; slot < kBijouSlotCount; ++slot)
    addBijou("bijou_dis_%d.png", bijouCodesByMap[map][slot], slot);

  const GameData* data = GameData::getInstance();
  int found = 0;
  for (int code = kFirstBijouCode; code < kFirstBijouCode + kBijouSlotsPerMap; ++code) {
    if (found >= kBijouSlotCount) break;
    if (data->bijouCollected[map][code - kFirstBijouCode] != 1u) continue;
    // A bijou this map's panel has no slot for still counts towards the four.
    const int slot = getBijouRank(code);
    if (slot >= 0) addBijou("bijou_nor_%d.png", code, slot);
    ++found;
  }
  if (found < kBijouSlotCount) return;
  // The map test has to come first, since map 3 has no next entry to read. A next map whose
  // progress is 0 or more ends the check here, so the unlock is not repeated for it.
  if (map > kLastUnlockingMap || data->mapProgress[map + 1] >= 0) return;
  unlockNextMap();
}

// Relies on resetBijou() for its conditions: the panel exists and currentMap() + 1 is a valid map.
void GameTopLayer::unlockNextMap() {
  const ov::Size panel = bijouPanel->getContentSize();
  for (const ov::Vec2& slot : bijouSlotPos) {
    ParticleBijo* sparkle = ParticleBijo::create();
    if (sparkle == nullptr) continue;
    sparkle->setTextureFile("star3.png");
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(panel.width * slot.x, panel.height * slot.y);
    // Bijou sprites have the default z order, so 1 keeps the sparkles above them.
    bijouPanel->addChild(sparkle, kSparkleZOrder);
  }
  GameData* data = GameData::getInstance();
  data->playSoundEffect("bijio.wav");
  // The level is paused before the map opens and the panel shows, so the timer does not run on
  // behind it.
  if (GameScene* level = GameScene::peekInstance()) level->gamePause();
  data->openMap(currentMap() + 1);
  if (LevelPanels::installed().showUnlock) LevelPanels::installed().showUnlock();
}
