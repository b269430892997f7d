// The board's texts and stars are its children, placed by fractions of the board; the glow turns
// behind the board. The title picture of the Chinese version is taller than the others', so it
// sits higher.
#include "ui/panels/Unlock.h"

#include <array>

#include "data/GameData.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "game/GameScene.h"
#include "lib/flash/Flash.h"
#include "lib/text/DeviceLanguage.h"
#include "lib/text/WQTextManager.h"
#include "ui/TouchShield.h"

namespace {

// Builds the whole panel once in init and makes it modal for as long as it is on stage. The glow
// and the board are siblings on the dimmed layer, and everything else hangs on the board, so
// moving the board carries its texts and stars along. onEnter registers the touch listener and
// onExit drops it. The end of a claimed touch first takes the panel off its parent and then
// resumes the level, if there is one.
constexpr float kGlowDegrees = 360.0f;
constexpr float kTitleHeightChinese = 0.925f;
constexpr float kTitleHeightOther = 0.825f;

// Indexed directly by the current map in init, so that number has to stay within 0 to 3; a further
// map needs its key here.
constexpr std::array<const char*, 4> kMapNameKeys = {"map0", "map1", "map2", "map3"};

struct StarSpot {
  STAR_TYPE type;
  float size;
  float x, y;  // fractions of the board
};

constexpr StarSpot kBoardStars[] = {
    {STAR0_BLINK, 1.25f, 0.0494f, 0.749f},
    {STAR0_BLINK, 0.75f, 0.0857f, 0.3089f},
    {STAR1_SPIN, 0.75f, 0.9247f, 0.3012f},
    {STAR0_BLINK, 1.0f, 0.9662f, 0.6795f},
};

// Looks the key up in the text manager, so the wording follows the game's texts while the caller
// picks the font.
ov::LabelBMFont* boardText(const char* key, const char* font) {
  return ov::LabelBMFont::create(WQTextManager::getInstance()->getStringByName(key), font,
                                 ov::TextHAlignment::Center);
}

}  // namespace

Unlock* Unlock::create() {
  return ov::create<Unlock>();
}

bool Unlock::init() {
  if (!LayerColor::init(kDimColor)) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const int map = GameData::getInstance()->getCurrentMap();
  WQTextManager* texts = WQTextManager::getInstance();

  ov::Sprite* board = ov::Sprite::createWithSpriteFrameName("unlock_panel.png");
  board->setPosition(0.5f * window.width, 0.6f * window.height);
  addChild(board, 1);
  const ov::Size panel = board->getContentSize();

  ov::Sprite* title =
      ov::Sprite::createWithSpriteFrameName(texts->getLocalImg("unlock_str_congratulation.png"));
  const bool chinese = DeviceLanguage::current() == LanguageType::CHINESE;
  // On a board 400 high the title's centre stands at 370 for Chinese and at 330 otherwise.
  title->setPosition(0.5f * panel.width,
                     (chinese ? kTitleHeightChinese : kTitleHeightOther) * panel.height);
  board->addChild(title);

  ov::Sprite* glow = ov::Sprite::createWithSpriteFrameName("flash_bg.png");
  // Slightly above the board's centre: in a window 800 high the glow turns about 500, while the
  // board is centred on 480.
  glow->setPosition(0.5f * window.width, 0.625f * window.height);
  // Each round is one full turn, so the repeat starts from the angle it ended on and the glow
  // never jumps.
  glow->runAction(ov::RepeatForever::create(ov::RotateBy::create(kGlowTurnSeconds, kGlowDegrees)));
  addChild(glow, 0);

  for (const StarSpot& spot : kBoardStars) {
    Flash* flash = Flash::create();
    flash->setType(spot.type);
    flash->setSize(spot.size);
    flash->setPosition(spot.x * panel.width, spot.y * panel.height);
    board->addChild(flash);
  }

  ov::LabelBMFont* message = boardText("unlockMap", "unlock_font1.fnt");
  message->setPosition(0.5f * panel.width, 0.3f * panel.height);
  board->addChild(message);
  ov::LabelBMFont* mapName = boardText(kMapNameKeys[map], "unlock_font2.fnt");
  mapName->setPosition(0.5f * panel.width, 0.55f * panel.height);
  board->addChild(mapName);
  return true;
}

void Unlock::onEnter() {
  LayerColor::onEnter();
  ov::EventListenerTouchOneByOne* listener =
      TouchShield::listen(this, [](ov::Touch*, ov::Event*) { return true; });
  listener->onTouchEnded = [this](ov::Touch*, ov::Event*) {
    // Leaving the parent may drop the last reference to the panel, and with it the listener that
    // owns this lambda; the extra reference holds both until the handler returns.
    const ov::RefPtr<Unlock> keepAlive(this);
    removeFromParentAndCleanup(true);
    if (GameScene* level = GameScene::peekInstance()) level->gameResume();
  };
}

void Unlock::onExit() {
  // Pairs with the listener made in onEnter; without it, entering the stage again would add a
  // second one.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}
