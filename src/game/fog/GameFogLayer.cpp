// The fog's draws read the random source as the rules were tuned: a tenth of the full range,
// truncated, folded onto the choices. That makes 5 banks a little likelier than 6 or 7, and the
// two moves likelier than the two swells.
#include "game/fog/GameFogLayer.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/fog/FogTables.h"
#include "lib/random/GameRandom.h"

namespace {

// Builds a layer of fog banks and keeps them drifting. The window size and bank count are fixed
// once in init; makeFog then places the banks from the tables and draws a drift for each, and
// restart runs it again. The tap listener lives from onEnter to onExit and adds a push to the
// banks' drifts. The fogPaused flag ties pause, resume and makeFog together.
constexpr float kRandomToFraction = 4.656613e-10f;
constexpr int kFogCountChoices = 3;

ov::ActionInterval* driftStep(const FogDrift& drift, const ov::Size& win) {
  if (drift.kind == FogDrift::Kind::Scale) return ov::ScaleBy::create(drift.seconds, drift.scale);
  // In a window 1000 points wide, drift 0 moves a bank 0.125 x 1000 = 125 points to the right.
  const ov::Vec2 delta(drift.windowFraction.x * win.width + drift.points.x,
                       drift.windowFraction.y * win.height + drift.points.y);
  return ov::MoveBy::create(drift.seconds, delta);
}

}  // namespace

GameFogLayer* GameFogLayer::create() {
  return ov::create<GameFogLayer>();
}

int GameFogLayer::drawTenths() {
  return static_cast<int>(static_cast<float>(GameRandom::rand()) * kRandomToFraction * 10.0f);
}

bool GameFogLayer::init() {
  if (!ov::Layer::init()) return false;
  winSize = ov::Director::getInstance()->getWinSize();
  // A draw of 8 gives 8 % 3 + 5 = 7 banks. The sum must not pass kMaxFogSprites, since makeFog
  // indexes the tables with it.
  fogCount = drawTenths() % kFogCountChoices + kMinFogCount;
  makeFog();
  return true;
}

void GameFogLayer::makeFog() {
  for (int i = 0; i < fogCount; ++i) {
    ov::Sprite* fog = ov::Sprite::createWithSpriteFrameName("fog.png");
    // A bank without a picture is skipped before its drift is drawn, so fogSprites can hold fewer
    // than fogCount.
    if (fog == nullptr) continue;
    fog->setScale(fogScales[i]);
    fog->setPosition(winSize.width * fogPositions[i].x, winSize.height * fogPositions[i].y);
    if (ov::Action* drift = setAction(drawTenths() % kFogDriftCount)) fog->runAction(drift);
    // Banks made while the fog is held stay held with the rest until resume().
    if (fogPaused) fog->pause();
    fogSprites.emplace_back(fog);
    addChild(fog);
  }
}

ov::Action* GameFogLayer::setAction(int a) {
  if (a < 0 || a >= kFogDriftCount) return nullptr;
  ov::ActionInterval* step = driftStep(fogDrifts[a], winSize);
  // Drift 0 takes 13 + 2 + 13 = 28 s a round; the reversed step undoes the first, so rounds do not
  // add up to a lasting shift.
  return ov::RepeatForever::create(
      ov::Sequence::create(step, ov::DelayTime::create(kFogDriftHoldSeconds), step->reverse()));
}

void GameFogLayer::restart() {
  for (const ov::RefPtr<ov::Sprite>& fog : fogSprites) removeChild(fog.get(), true);
  // Without this the removed banks would stay referenced and still be paused, resumed and pushed.
  fogSprites.clear();
  makeFog();
}

void GameFogLayer::onEnter() {
  ov::Layer::onEnter();
  touchListener = ov::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](ov::Touch* touch, ov::Event* event) {
    return onTouchBegan(touch, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

void GameFogLayer::onExit() {
  // The listener's callback captures this layer, so it is taken out before the layer leaves the
  // stage.
  if (touchListener) getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  ov::Layer::onExit();
}

bool GameFogLayer::onTouchBegan(ov::Touch*, ov::Event*) {
  const unsigned vehicle = GameData::getInstance()->equippedCar;
  // The bound is tested first; a vehicle number beyond the table blows nothing.
  if (vehicle < vehicleBlowsFog.size() && vehicleBlowsFog[vehicle]) {
    for (const ov::RefPtr<ov::Sprite>& fog : fogSprites)
      fog->runAction(ov::MoveBy::create(kFogBlowSeconds, {-winSize.width, -winSize.height}));
  }
  return true;
}

void GameFogLayer::pause() {
  if (fogPaused) return;
  for (const ov::RefPtr<ov::Sprite>& fog : fogSprites) fog->pause();
  ov::Layer::pause();
  fogPaused = true;
}

void GameFogLayer::resume() {
  // The base class is resumed only if pause() held it, which keeps the two calls paired.
  if (fogPaused) {
    for (const ov::RefPtr<ov::Sprite>& fog : fogSprites) fog->resume();
    ov::Layer::resume();
  }
  fogPaused = false;
}
