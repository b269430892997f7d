// The steps are one table: the text, where the hand points and what sample (if any) stands
// there. The hand's fingertip is the picture's top-left corner, so its anchor is (0, 1).
#include "ui/panels/GameHelpLayer.h"

#include "data/GameData.h"
#include "engine/action/Blink.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/GameScene.h"
#include "game/items/Animal.h"
#include "lib/text/WQTextManager.h"
#include "ui/TouchShield.h"

namespace {

enum DemoKind { kNoSample = 0, kItemSample = 1, kAnimalSample = 2 };

// Animal samples are given as level codes (250 + type) of the first map; each map has its own
// three animals, three types further on.
constexpr int kAnimalCodeBase = 250;
constexpr int kAnimalTypesPerMap = 3;

struct TeachStep {
  const char* textKey;
  float x, y;  // the hand (and the sample), as fractions of the window
  DemoKind sample;
  const char* itemFrame;  // kItemSample
  int animalCode;         // kAnimalSample
};

// clang-format off
constexpr TeachStep kSteps[max_step] = {
    {"game_help_item_0",  0.0391f, 0.612f,  kNoSample,     nullptr,       0},    // left props
    {"game_help_item_1",  0.0391f, 0.4557f, kNoSample,     nullptr,       0},
    {"game_help_item_2",  0.9473f, 0.612f,  kNoSample,     nullptr,       0},    // right props
    {"game_help_item_3",  0.9473f, 0.4557f, kNoSample,     nullptr,       0},
    {"game_help_item_4",  0.9473f, 0.2995f, kNoSample,     nullptr,       0},
    {"game_help_item_5",  0.1123f, 0.9466f, kNoSample,     nullptr,       0},    // target box
    {"game_help_item_6",  0.3125f, 0.9466f, kNoSample,     nullptr,       0},    // money box
    {"game_help_item_7",  0.6738f, 0.9505f, kNoSample,     nullptr,       0},    // jewel slots
    {"game_help_item_8",  0.8887f, 0.9505f, kNoSample,     nullptr,       0},    // timer
    {"game_help_item_9",  0.5f,    0.3f,    kItemSample,   "goods_1.png", 0},    // lucky bag
    {"game_help_item_10", 0.5f,    0.3f,    kItemSample,   "goods_8.png", 0},    // barrier
    {"game_help_item_11", 0.5f,    0.3f,    kItemSample,   "goods_2.png", 0},    // powder keg
    {"game_help_item_12", 0.5f,    0.3f,    kAnimalSample, nullptr,       250},  // plain animal
    {"game_help_item_13", 0.5f,    0.3f,    kAnimalSample, nullptr,       251},  // with diamond
    {"game_help_item_14", 0.5f,    0.3f,    kAnimalSample, nullptr,       252},  // with a cart
    {"game_help_item_15", 0.5f,    0.3f,    kNoSample,     nullptr,       0},    // tap to play
};
// clang-format on

ov::Node* makeSample(const TeachStep& step) {
  if (step.sample == kItemSample) return ov::Sprite::createWithSpriteFrameName(step.itemFrame);
  Animal* animal = Animal::create();
  if (animal) {
    const int map = static_cast<int>(GameData::getInstance()->currentMap);
    animal->setIndex(step.animalCode - kAnimalCodeBase + kAnimalTypesPerMap * map);
  }
  return animal;
}

// Under each step, how to go on, with a small pulsing "next" arrow after it.
constexpr const char* kGoOnKey = "game_help_item_go_on";
constexpr float kGoOnScale = 0.8f;
constexpr float kGoOnGap = 14.0f;  // points between the step's text and the line
constexpr const char* kCueFrame = "btn_next_nor.png";
constexpr float kCueHeight = 26.0f;  // points
constexpr float kCueBeat = 0.45f;    // seconds of one swell or fade

void addGoOnCue(ov::Node* goOnLine) {
  ov::Sprite* cue = ov::Sprite::createWithSpriteFrameName(kCueFrame);
  const ov::Size line = goOnLine->getContentSize();
  const float height = cue->getContentSize().height;
  const float scale = height > 0.0f ? kCueHeight / kGoOnScale / height : 1.0f;
  cue->setScale(scale);
  cue->setPosition(line.width + 0.7f * cue->getContentSize().width * scale, line.height / 2);
  cue->runAction(ov::RepeatForever::create(
      ov::Sequence::create(ov::FadeTo::create(kCueBeat, 110), ov::FadeTo::create(kCueBeat, 255))));
  goOnLine->addChild(cue);
}

}  // namespace

void GameHelpLayer::showHelpLayer() {
  if (GameScene* level = GameScene::peekInstance()) level->gamePause();
  GameHelpLayer* panel = create();
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (panel && scene) scene->addChild(panel, kZOrder);
  GameData::getInstance()->endTeaching();
}

GameHelpLayer* GameHelpLayer::create() {
  return ov::create<GameHelpLayer>();
}

bool GameHelpLayer::init() {
  if (!LayerColor::init(kDimColor)) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  teachLabel = ov::LabelBMFont::create("", "info_font.fnt", ov::TextHAlignment::Center);
  teachLabel->setPosition(0.5f * window.width, 0.5f * window.height);
  addChild(teachLabel);

  goOnLabel = ov::LabelBMFont::create(WQTextManager::getInstance()->getStringByName(kGoOnKey),
                                      "info_font.fnt", ov::TextHAlignment::Center);
  goOnLabel->setScale(kGoOnScale);
  addGoOnCue(goOnLabel);
  addChild(goOnLabel);

  teachHand = ov::Sprite::createWithSpriteFrameName("teach_hand.png");
  teachHand->setAnchorPoint(ov::Vec2(0.0f, 1.0f));
  teachHand->runAction(
      ov::RepeatForever::create(ov::Blink::create(kHandBlinkSeconds, kHandBlinksPerCycle)));
  addChild(teachHand, 1);

  setTeachInfoByStep(0);
  return true;
}

void GameHelpLayer::onEnter() {
  LayerColor::onEnter();
  touchListener = TouchShield::listen(this, [this](ov::Touch*, ov::Event*) {
    setTeachInfoByStep(++teachStep);
    return true;
  });
}

void GameHelpLayer::onExit() {
  ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  LayerColor::onExit();
  // Only a scene that still exists is resumed: the panel also leaves the stage when the program
  // shuts its scenes down, and that must not build a new game scene.
  if (GameScene* scene = GameScene::peekInstance()) scene->gameResume();
}

void GameHelpLayer::setTeachInfoByStep(int step) {
  if (step >= max_step) {
    removeFromParentAndCleanup(true);
    return;
  }
  if (demoKind != kNoSample) removeChildByTag(tag_goods, true);
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const TeachStep& shown = kSteps[step];
  const ov::Vec2 pointedAt(shown.x * window.width, shown.y * window.height);
  demoKind = shown.sample;
  if (demoKind != kNoSample) {
    if (ov::Node* sample = makeSample(shown)) {
      sample->setPosition(pointedAt);
      addChild(sample, 0, tag_goods);
    }
  }
  teachLabel->setString(WQTextManager::getInstance()->getStringByName(shown.textKey));
  const float textBottom = teachLabel->getPositionY() - 0.5f * teachLabel->getContentSize().height;
  goOnLabel->setPosition(
      teachLabel->getPositionX(),
      textBottom - kGoOnGap - 0.5f * kGoOnScale * goOnLabel->getContentSize().height);
  teachHand->setPosition(pointedAt);
}

void GameHelpLayer::removeSelf() {
  removeFromParent();
}
