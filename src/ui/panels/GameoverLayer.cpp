// The verdict is settled and saved before the panel moves, so whatever the player chooses next
// (or if the app is closed under the panel) the gold and progress of a win are kept. The panel
// hangs from 0.55 of the window height; it is added 500 points higher and slides down into place.
#include "ui/panels/GameoverLayer.h"

#include <span>
#include <string>

#include "data/GameData.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/GameScene.h"
#include "game/input/LevelKeys.h"
#include "game/particles/ParticleMoreValue.h"
#include "lib/flash/Flash.h"
#include "lib/options/CurrentOptions.h"
#include "lib/random/GameRandom.h"
#include "lib/text/WQTextManager.h"
#include "ops/WQConfigManager.h"
#include "platform/PlatformHandler.h"
#include "ui/TouchShield.h"
#include "ui/WQExitableTags.h"

namespace {

constexpr const char* kButtonSound = "button.wav";
constexpr const char* kRewardDigits = "game_over_nums.png";
// The digit picture is cut into this many equal cells side by side, the first being '0'; a picture
// with more or fewer digits needs this changed, or each number shows the wrong slices.
constexpr int kRewardDigitCount = 10;
// The board, the contest jewels, the verdict title and the button row are all placed from this
// height, so changing it moves them together.
constexpr float kBoardTop = 0.55f;  // of the window height
constexpr float kRewardScale = 0.6f;
constexpr float kContestScale = 1.25f;
// One whole turn, so each repeat of the action starts at the angle where the last one ended and
// the rays never jump.
constexpr float kGlowDegrees = 360.0f;
// The cool, dim light the miner stands in after a loss.
constexpr ov::Color3B kLossLight{150, 158, 185};

// Z-orders on the panel.
constexpr int kUnderBoard = 0;
constexpr int kBoardLayer = 1;
constexpr int kOverBoard = 2;
// Above kOverBoard because the contest title starts at 0.51 of the window height and reaches over
// the jewels, which start at 0.55.
constexpr int kContestTitleLayer = 3;

// A star decoration placed by fractions of the picture it sits on.
struct StarSpot {
  STAR_TYPE type;
  float size;
  // On a picture 400 wide and 200 high, x 0.25 and y 0.5 put the star at (100, 100), in the
  // picture's own unscaled coordinates.
  float x, y;
};

// These become children of the miner's picture, which is how showLoss finds them all and hides
// them.
constexpr StarSpot kIconStars[] = {
    {STAR0_BLINK, 1.25f, 0.0646f, 0.5775f}, {STAR1_BLINK, 1.0f, 0.2615f, 0.1925f},
    {STAR2_BLINK, 0.75f, 0.5446f, 0.2727f}, {STAR1_SPIN, 0.75f, 0.7692f, 0.3209f},
    {STAR1_BLINK, 0.5f, 0.9508f, 0.2513f},  {STAR0_BLINK, 1.25f, 0.92f, 0.5561f},
    {STAR2_BLINK, 0.75f, 0.2646f, 0.8182f}, {STAR2_BLINK, 1.5f, 0.3877f, 0.5668f},
    {STAR0_BLINK, 1.0f, 0.5077f, 0.5936f},
};

constexpr StarSpot kContestJewelStars[] = {
    {STAR2_BLINK, 0.75f, 0.0473f, 0.1111f}, {STAR2_BLINK, 1.0f, 0.0613f, 0.7014f},
    {STAR2_BLINK, 1.25f, 0.2592f, 0.75f},   {STAR2_BLINK, 1.0f, 0.3538f, 0.6389f},
    {STAR2_BLINK, 1.25f, 0.3958f, 0.7569f}, {STAR0_SPIN, 0.75f, 0.4991f, 0.7708f},
    {STAR2_BLINK, 0.5f, 0.5482f, 0.8333f},  {STAR2_BLINK, 1.0f, 0.7391f, 0.7083f},
    {STAR1_BLINK, 1.25f, 0.9247f, 0.7431f}, {STAR2_BLINK, 1.0f, 0.9352f, 0.1389f},
};

// The four big contest stars, placed by fractions of the window; negative x scales mirror them.
struct ContestStar {
  float x, y;
  float scaleX, scaleY;
  STAR_TYPE flash;
};

constexpr ContestStar kContestStars[] = {
    {0.21484375f, 0.5989583f, 1.0f, 1.0f, STAR2_SPIN},
    {0.40234375f, 0.74609375f, 1.25f, 1.25f, STAR2_SPIN},
    {0.5859375f, 0.7421875f, -1.0f, 1.0f, STAR2_BLINK},
    {0.7763672f, 0.6276042f, -0.75f, 0.75f, STAR0_SPIN},
};

struct ButtonLook {
  const char* normal;
  const char* pressed;
  // With buttons 100 wide in a window 1000 wide, offsets -1.5, 0 and 1.5 give centres at 350, 500
  // and 650, which leaves half a button between neighbours.
  float offsetInButtons;  // from the window centre, in button widths
};

constexpr ButtonLook kRestartLook{"btn_restart_nor.png", "btn_restart_down.png", -1.5f};
constexpr ButtonLook kHomeLook{"btn_home_nor.png", "btn_home_down.png", 0.0f};
constexpr ButtonLook kNextLook{"btn_next_nor.png", "btn_next_down.png", 1.5f};
// Only the next button has a disabled picture, as it is the one button that showPanel may shut by
// itself.
constexpr const char* kNextDisabledFrame = "btn_next_dis.png";

// What the level controller is asked to do once the panel has gone, by GameoverChoice.
using FinalAction = void (GameScene::*)();
// Indexed directly by the chosen GameoverChoice, so the order here must follow the values of that
// enum, and a new choice needs its entry here too.
constexpr FinalAction kFinalActions[] = {
    &GameScene::restartGame,      // OVER_RESTART
    &GameScene::showStoreScene,   // OVER_NEXT_LEVEL: the store comes between two levels
    &GameScene::backToMenuScene,  // OVER_BACK_TO_MENU
};

ov::Sprite* frameSprite(const char* name) {
  return ov::Sprite::createWithSpriteFrameName(name);
}

// Looks the frame name up for the player's language first, so a picture with words in it needs a
// frame under each name that getLocalImg can give.
ov::Sprite* localisedSprite(const char* name) {
  return frameSprite(WQTextManager::getInstance()->getLocalImg(name).c_str());
}

// The stars are added as children, so they take on the picture's scale and position: the contest
// jewels are enlarged by 1.25 and their stars grow and spread with them.
void addStars(ov::Node* picture, std::span<const StarSpot> spots) {
  const ov::Size size = picture->getContentSize();
  for (const StarSpot& spot : spots) {
    Flash* flash = Flash::create();
    flash->setType(spot.type);
    flash->setSize(spot.size);
    flash->setPosition(size.width * spot.x, size.height * spot.y);
    picture->addChild(flash);
  }
}

// A number in the board's digits, at the reward's scale.
ov::LabelAtlas* digitLabel(const std::string& text) {
  ov::Texture* digits = ov::TextureCache::getInstance()->addImage(kRewardDigits);
  // A strip 200 pixels wide gives cells of 20. The division drops any remainder, so the picture's
  // width should be a multiple of ten; without a texture both cell sizes are 0.
  const int digitWidth = digits ? digits->getPixelsWide() / kRewardDigitCount : 0;
  const int digitHeight = digits ? digits->getPixelsHigh() : 0;
  ov::LabelAtlas* label = ov::LabelAtlas::create(text, kRewardDigits, digitWidth, digitHeight, '0');
  // Scaling leaves getContentSize() unscaled, so a caller that needs the width on screen has to
  // multiply by kRewardScale, as addTakings does.
  label->setScale(kRewardScale);
  return label;
}

// One contest player's takings on the board: a coin and the sum, centred on x.
void addTakings(ov::Sprite* board, unsigned money, float x) {
  const float y = 0.45f * board->getContentSize().height;
  ov::Sprite* coin = frameSprite("top_icon_gold.png");
  const float coinWidth = coin->getContentSize().width;
  ov::LabelAtlas* sum = digitLabel(std::to_string(money));
  const float sumWidth = kRewardScale * sum->getContentSize().width;
  // Centres coin and sum as one row. With a coin 40 wide, a sum 100 wide before scaling (60 after)
  // and x at 200, left is 150: the coin's centre is at 170 and the digits run from 190 to 250.
  const float left = x - 0.5f * (coinWidth + sumWidth);
  coin->setPosition(left + 0.5f * coinWidth, y);
  board->addChild(coin);
  sum->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
  sum->setPosition(left + coinWidth, y);
  board->addChild(sum);
}

}  // namespace

GameoverLayer* GameoverLayer::create() {
  return ov::create<GameoverLayer>();
}

// The game mode read here decides which members exist: the contest build sets winnerMark, the
// other one the miner, title, gold and fail label. showPanel uses the same members after settling,
// so the mode must not change in between. The board has to come first, because the verdict board
// and the buttons are measured from it.
bool GameoverLayer::init() {
  if (!LayerColor::init(kDimColor)) return false;
  // The level stands paused under the panel.
  setFreezesWhatIsBelow(true);
  const ov::Size window = ov::Director::getInstance()->getWinSize();

  board = frameSprite("game_over_panel.png");
  // Anchored at its top edge, so the board hangs down from kBoardTop whatever the height of its
  // picture.
  board->setAnchorPoint(ov::Vec2(0.5f, 1.0f));
  board->setPosition(0.5f * window.width, kBoardTop * window.height);
  addChild(board, kBoardLayer);

  if (GameData::getInstance()->gameMode == kContestMode) {
    buildContestDecoration(window);
  } else {
    buildVerdictBoard(window);
  }

  rays = frameSprite("flash_bg.png");
  rays->setPosition(0.5f * window.width, 0.625f * window.height);
  // With calm effects on, the rays are still shown but stand still.
  if (!CurrentOptions::get().calmEffects) {
    rays->runAction(
        ov::RepeatForever::create(ov::RotateBy::create(kGlowTurnSeconds, kGlowDegrees)));
  }
  addChild(rays, kUnderBoard);

  buildButtons(window);
  return true;
}

void GameoverLayer::buildContestDecoration(const ov::Size& window) {
  ov::Sprite* jewels = frameSprite("game_pk_bijou.png");
  jewels->setAnchorPoint(ov::Vec2(0.5f, 0.0f));
  jewels->setPosition(0.5f * window.width, kBoardTop * window.height);
  jewels->setScale(kContestScale);
  addChild(jewels, kOverBoard);
  addStars(jewels, kContestJewelStars);

  ov::Sprite* title = localisedSprite("game_pk_over.png");
  title->setAnchorPoint(ov::Vec2(0.5f, 0.0f));
  title->setPosition(0.5f * window.width, 0.51f * window.height);
  title->setScale(kContestScale);
  addChild(title, kContestTitleLayer);

  for (const ContestStar& spot : kContestStars) {
    ov::Sprite* star = frameSprite("game_pk_star.png");
    star->setPosition(spot.x * window.width, spot.y * window.height);
    star->setScale(spot.scaleX, spot.scaleY);
    Flash* flash = Flash::create();
    flash->setType(spot.flash);
    flash->setSize(1.0f);
    // The middle of the star in its own coordinates; as a child, the flash is mirrored and scaled
    // along with the star.
    flash->setPosition(0.5f * star->getContentSize().width, 0.5f * star->getContentSize().height);
    star->addChild(flash);
    addChild(star, kOverBoard);
  }

  winnerMark = frameSprite("game_pk_winner.png");
  // Hidden until showContest places it beside the winner; when neither player wins it stays
  // hidden.
  winnerMark->setVisible(false);
  addChild(winnerMark, kBoardLayer);
}

// Lays the board out as a win with a reward of 0. showWin then only fills in the sum, while
// showLoss swaps the title and hides the gold row.
void GameoverLayer::buildVerdictBoard(const ov::Size& window) {
  minerIcon = frameSprite("game_over_icon.png");
  minerIcon->setAnchorPoint(ov::Vec2(0.5f, 0.0f));
  minerIcon->setPosition(0.5f * window.width, 0.525f * window.height);
  addChild(minerIcon, kBoardLayer);
  addStars(minerIcon, kIconStars);

  const ov::Size panel = board->getContentSize();
  goldIcon = frameSprite("top_icon_gold.png");
  const float coinWidth = goldIcon->getContentSize().width;
  // On a board 600 wide with a coin 60 wide, the coin's centre is at 255, the sign's at 300, and
  // the number starts at 320.
  goldIcon->setPosition(0.5f * panel.width - 0.75f * coinWidth, 0.45f * panel.height);
  board->addChild(goldIcon);

  goldSign = frameSprite("game_over_gold_sign.png");
  goldSign->setScale(kRewardScale);
  goldSign->setPosition(0.5f * panel.width, 0.45f * panel.height);
  board->addChild(goldSign);

  failLabel =
      ov::LabelBMFont::create(WQTextManager::getInstance()->getStringByName("game_fail_suggest"),
                              "fail_font.fnt", ov::TextHAlignment::Center);
  // Takes the middle of the board, where the gold row also stands, so only one of the two may be
  // visible at a time.
  failLabel->setPosition(0.5f * panel.width, 0.5f * panel.height);
  failLabel->setVisible(false);
  board->addChild(failLabel, 1);

  rewardLabel = digitLabel("0");
  // Anchored at its left edge, so a longer sum grows to the right and never runs back over the
  // sign.
  rewardLabel->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
  rewardLabel->setPosition(0.5f * panel.width + coinWidth / 3.0f, 0.45f * panel.height);
  board->addChild(rewardLabel);

  titleSprite = localisedSprite("str_great.png");
  titleSprite->setPosition(0.5f * window.width, kBoardTop * window.height);
  addChild(titleSprite, kOverBoard);
}

void GameoverLayer::buildButtons(const ov::Size& window) {
  buttons = ov::Menu::create();
  // With the menu at the panel's origin, the buttons can be placed in the panel's own coordinates.
  buttons->setPosition(0.0f, 0.0f);
  addChild(buttons, kOverBoard);

  // This sprite is made only to be measured; the restart button's width sets the spacing of the
  // whole row.
  const float buttonWidth = frameSprite(kRestartLook.normal)->getContentSize().width;
  // The row's centre lies a tenth of the board's height below its lower edge. With a window 768
  // high and a board 300 high, the board ends at 122.4 and the row is at 92.4.
  const float rowY = kBoardTop * window.height - 1.1f * board->getContentSize().height;
  const auto place = [&](ov::MenuItemSprite* button, const ButtonLook& look) {
    button->setPosition(0.5f * window.width + look.offsetInButtons * buttonWidth, rowY);
    buttons->addChild(button);
  };
  restartButton = ov::MenuItemSprite::create(frameSprite(kRestartLook.normal),
                                             frameSprite(kRestartLook.pressed),
                                             [this](ov::Ref* sender) { restartCallback(sender); });
  place(restartButton, kRestartLook);
  place(ov::MenuItemSprite::create(frameSprite(kHomeLook.normal), frameSprite(kHomeLook.pressed),
                                   [this](ov::Ref* sender) { backToMenuCallback(sender); }),
        kHomeLook);
  nextButton = ov::MenuItemSprite::create(
      frameSprite(kNextLook.normal), frameSprite(kNextLook.pressed),
      frameSprite(kNextDisabledFrame), [this](ov::Ref* sender) { nextLevelCallback(sender); });
  place(nextButton, kNextLook);
}

void GameoverLayer::onEnter() {
  LayerColor::onEnter();
  TouchShield::listen(
      this, [this](ov::Touch* touch, ov::Event* event) { return onTouchBegan(touch, event); });
}

void GameoverLayer::onExit() {
  // The listener made in onEnter is not kept in a member, so it is removed by its target; entering
  // the stage again makes a new one.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}

// Call once on a new panel. It settles the level first, since the outcome decides the board's
// contents, whether the next level is open and where the highlight starts; then it puts the panel
// on the running scene and starts the slide.
void GameoverLayer::showPanel() {
  const LevelOutcome outcome = GameData::getInstance()->settleLevel();
  if (outcome.contest) {
    showContest(outcome.winner);
  } else if (outcome.won) {
    showWin(outcome.paid);
  } else {
    showLoss();
  }
  nextButton->setEnabled(outcome.nextLevelOpen);
  // The keys start on the next level when it is open after a win or a contest; after a loss,
  // and when the next level is shut, on playing this one again.
  const bool startOnNext = outcome.won || outcome.contest;
  ov::MenuNavigator::markStartTarget(startOnNext ? *nextButton : *restartButton);
  ov::MenuNavigator::markStartTarget(startOnNext ? *restartButton : *nextButton,
                                     ov::MenuNavigator::StartRank::Fallback);

  if (ov::Scene* scene = ov::Director::getInstance()->getRunningScene()) {
    scene->addChild(this, kLevelEndPanelZOrder, GAME_PANEL_TAG);
  }
  // Until this fires, refusesKey turns the claw keys down, so a press still meant for the level
  // that just ended does not choose a button. This wait is separate from canTouch, which covers
  // the slide.
  scheduleOnce([this](float) { clawKeysHeard = true; }, kClawKeySeconds, "clawKeys");
  // Must come before moveIn, which moves by a distance and not to a place: the slide takes off
  // exactly what is added here and ends at (0, 0).
  setPosition(0.0f, kSlideInDistance);
  moveIn();

  WQConfigManager::getInstance()->gameOverAndCheck();
  PlatformHandler::showInterstitial();
}

void GameoverLayer::showContest(ContestWinner winner) {
  const GameData* data = GameData::getInstance();
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  if (winner == ContestWinner::FirstPlayer) {
    // Anchored on its outer edge, so the mark grows inwards: in a window 1000 wide it starts at 80
    // for the first player and ends at 920 for the second.
    winnerMark->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
    winnerMark->setPosition(0.08f * window.width, 0.7f * window.height);
    winnerMark->setVisible(true);
  } else if (winner == ContestWinner::SecondPlayer) {
    winnerMark->setAnchorPoint(ov::Vec2(1.0f, 0.5f));
    winnerMark->setPosition(0.92f * window.width, 0.7f * window.height);
    winnerMark->setVisible(true);
  }
  // Each side's takings stand on its half of the board, under the mark of the winner.
  const float boardWidth = board->getContentSize().width;
  addTakings(board, data->roundMoney.getValue(), 0.25f * boardWidth);
  addTakings(board, data->roundMoneySecond.getValue(), 0.75f * boardWidth);
}

void GameoverLayer::showLoss() {
  // A loss must not look like a win: no turning rays and no sparkles, the miner in a dimmer light.
  rays->stopAllActions();
  rays->setVisible(false);
  // This hides every child of the miner's picture, so anything other than a sparkle added to it
  // would vanish after a loss too.
  for (ov::Node* sparkle : minerIcon->getChildren()) sparkle->setVisible(false);
  minerIcon->setColor(kLossLight);
  // Changes the picture of the sprite already in place, so the title keeps its position and layer.
  titleSprite->setSpriteFrame(WQTextManager::getInstance()->getLocalImg("str_sorry.png"));
  goldIcon->setVisible(false);
  goldSign->setVisible(false);
  rewardLabel->setVisible(false);
  failLabel->setVisible(true);
}

// The sum shown is what settleLevel reports as paid for this level.
void GameoverLayer::showWin(unsigned paid) {
  rewardLabel->setString(std::to_string(paid));
  burstOverTheBoard();
}

void GameoverLayer::burstOverTheBoard() {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  // In a window 1024 wide the spread is 614, so dx runs up to 613 and a burst lands between 204.8
  // and 817.8, the middle three fifths. Both spreads are divisors below and must be at least 1.
  const int spreadX = static_cast<int>(0.6f * window.width);
  const int spreadY = static_cast<int>(0.6f * window.height);
  for (int i = 0; i < kRewardBursts; ++i) {
    ParticleMoreValue* burst = ParticleMoreValue::create();
    // The bursts are decoration only, so one that cannot be made is skipped and the win goes on.
    if (!burst) continue;
    const int dx = GameRandom::rand() % spreadX;
    const int dy = GameRandom::rand() % spreadY;
    burst->setTextureFile("star3.png");
    burst->setPosition(0.2f * window.width + static_cast<float>(dx),
                       0.2f * window.height + static_cast<float>(dy));
    // The bursts are fired while the panel still hangs above the window; their particles travel
    // with the panel, or they would all be left behind off screen.
    burst->setPositionType(ov::ParticleSystemQuad::PositionType::Relative);
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kBoardLayer);
  }
}

void GameoverLayer::moveIn() {
  // Clicks and the back key are ignored while the panel slides; moveInCallback opens the choice
  // once it has arrived.
  canTouch = false;
  runAction(
      ov::Sequence::create(ov::MoveBy::create(kSlideSeconds, ov::Vec2(0.0f, -kSlideInDistance)),
                           ov::CallFunc::create([this] { moveInCallback(); })));
}

void GameoverLayer::moveInCallback() {
  canTouch = true;
}

void GameoverLayer::moveOut() {
  canTouch = false;
  runAction(
      ov::Sequence::create(ov::MoveBy::create(kSlideSeconds, ov::Vec2(0.0f, kSlideOutDistance)),
                           ov::CallFunc::create([this] { moveOutCallback(); })));
}

// The panel leaves the stage before the level controller acts, so the controller never works with
// it still on the scene. selectedAction was set by choose before the slide out; with no game scene
// left, nothing more is done.
void GameoverLayer::moveOutCallback() {
  // The scene may hold the last reference; the choice still has to be read after the removal.
  const ov::RefPtr<GameoverLayer> keepAlive(this);
  removeFromParentAndCleanup(true);
  if (GameScene* level = GameScene::peekInstance()) (level->*kFinalActions[selectedAction])();
}

void GameoverLayer::restartCallback(ov::Ref*) {
  // canTouch is cleared by the first accepted choice and not set again on the way out, so a second
  // press during the slide cannot change it.
  if (canTouch) choose(OVER_RESTART);
}

void GameoverLayer::nextLevelCallback(ov::Ref*) {
  if (canTouch) choose(OVER_NEXT_LEVEL);
}

void GameoverLayer::backToMenuCallback(ov::Ref*) {
  if (canTouch) choose(OVER_BACK_TO_MENU);
}

void GameoverLayer::onQuit() {
  // Takes the path of the home button, with the same canTouch guard; the null sender is fine
  // because the callback does not use it.
  backToMenuCallback(nullptr);
}

// The one way out for all three buttons: it locks further input, records the choice and starts the
// slide, and moveOutCallback carries the choice out at the end.
void GameoverLayer::choose(GameoverChoice choice) {
  canTouch = false;
  // The buttons leave with the panel; the keys' highlight goes with them and stays off them.
  buttons->setEnabled(false);
  GameData::getInstance()->playSoundEffect(kButtonSound);
  selectedAction = choice;
  moveOut();
}

bool GameoverLayer::onTouchBegan(ov::Touch*, ov::Event*) {
  // Claims every touch, so a tap beside the buttons does nothing to the level beneath.
  return true;
}

// Refuses a key only while clawKeysHeard is still false and only if it moves some player's claw in
// the current mode on that device; other keys work from the start.
bool GameoverLayer::refusesKey(ov::KeyCode key, int device) const {
  return !clawKeysHeard &&
         LevelKeys::playerFor(GameData::getInstance()->gameMode, device, key).has_value();
}
