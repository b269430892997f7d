// The frame is four pieces around the picture, each in a plain and a lit version; the stars sit
// on the version a player sees most: the lit one on an open map, the plain one on a locked map.
#include "ui/map/MapNode.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/GameData.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LabelAtlas.h"
#include "lib/tools/WQTools.h"
#include "ui/menu/StarFlashes.h"

namespace {

// A card is assembled once, in init, around an origin at its centre: picture at the back, light
// above it, then the frame pieces, then lock, tag and hero in front. The map's stored progress
// decides there whether the card is locked, and only an open card gets lit pieces and a level
// count. Afterwards the carousel drives it: selectMap or normalMap switches the frame every frame,
// and a tap passes through onTouchBeganHandler and then onTouchEndHandler, which share touched_.
constexpr float kHalfWidth = MapNode::kCardWidth / 2;
constexpr float kHalfHeight = MapNode::kCardHeight / 2;
constexpr int kPieceZOrder = 2;
constexpr int kDecorZOrder = 3;
// Fractions of the card height above the centre: 0.365 * 420 = 153.3 points for the plain sides,
// 153.72 for the lit ones.
constexpr float kNormalSideHeight = 0.365f;
constexpr float kSelectedSideHeight = 0.366f;
constexpr float kTagScale = 0.7f;
constexpr const char* kDigits = "map_nums.png";

// Positions are offsets from the card's centre. For a side piece y is ignored, and addFramePieces
// takes the height from its sideHeight argument instead.
struct PieceLayout {
  const char* normalFrame;
  const char* selectedFrame;
  ov::Vec2 anchor;
  float x;
  bool side;  // the side pieces hang from a height that differs a little between the versions
  float y;
};

// The rows must stay in the order of the Piece enum, because the row number becomes the index
// under which init later looks up kTop, kLeft and kRight.
constexpr PieceLayout kPieceLayouts[] = {
    {"frame_top_nor.png", "frame_top_dow.png", {0.5f, 0.3630573f}, 0.0f, false, kHalfHeight},
    {"frame_below_nor.png",
     "frame_below_dow.png",
     {0.5f, 0.8217822f},
     MapNode::kCardWidth / 200,
     false,
     -kHalfHeight},
    {"frame_left_nor.png", "frame_left_dow.png", {0.7150537f, 1.0f}, -kHalfWidth, true, 0.0f},
    {"frame_right_nor.png", "frame_right_dow.png", {0.2528736f, 1.0f}, kHalfWidth, true, 0.0f},
};

// Indexed by mapIndex_, like kHeroes below, so both tables need an entry for every index up to
// kMapCount - 1.
constexpr const char* kCardPictures[] = {"map_bg_0.png", "map_bg_1.png", "map_bg_2.png",
                                         "map_bg_3.png"};
constexpr const char* kHeroes[] = {"map_hero_0.png", "map_hero_1.png", "map_hero_2.png",
                                   "map_hero_3.png"};

// Spots are fractions of the piece they are attached to, not of the whole card, so they stay in
// place when a piece moves.
constexpr StarFlashSpot kTopFlashes[] = {
    {STAR0_BLINK, 1.25f, {0.0683f, 0.4586f}}, {STAR0_BLINK, 1.25f, {0.7130f, 0.5987f}},
    {STAR1_BLINK, 0.75f, {0.7244f, 0.7643f}}, {STAR1_SPIN, 1.25f, {0.7851f, 0.7134f}},
    {STAR1_SPIN, 0.5f, {0.8091f, 0.7962f}},   {STAR1_BLINK, 1.0f, {0.8255f, 0.6688f}},
    {STAR1_BLINK, 0.75f, {0.8799f, 0.7580f}}, {STAR0_BLINK, 1.25f, {0.8824f, 0.6178f}},
    {STAR0_BLINK, 1.0f, {0.9204f, 0.4650f}},  {STAR0_BLINK, 0.75f, {0.9608f, 0.1019f}},
};
constexpr StarFlashSpot kLeftFlashes[] = {{STAR1_SPIN, 0.5f, {0.3085f, 0.9654f}},
                                          {STAR0_BLINK, 0.75f, {0.2979f, 0.4640f}},
                                          {STAR0_BLINK, 1.0f, {0.3723f, 0.0548f}}};
constexpr StarFlashSpot kRightFlashes[] = {{STAR1_BLINK, 0.75f, {0.6023f, 0.4957f}},
                                           {STAR0_BLINK, 1.0f, {0.6477f, 0.0980f}}};

// An atlas label of the map digits, scaled and anchored at its left middle.
ov::LabelAtlas* digits(const std::string& text) {
  ov::Texture* atlas = ov::TextureCache::getInstance()->addImage(kDigits);
  // The atlas is one row of ten equal cells starting at '0'. A picture that fails to load gives
  // cells of size zero instead of a null access.
  const int width = atlas ? atlas->getPixelsWide() / 10 : 0;
  const int height = atlas ? atlas->getPixelsHigh() : 0;
  ov::LabelAtlas* label = ov::LabelAtlas::create(text, kDigits, width, height, '0');
  label->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
  label->setScale(kTagScale);
  return label;
}

}  // namespace

// The object is deleted by hand only while it is not yet autoreleased. The caller receives a
// pointer it must retain or add to a parent to keep.
MapNode* MapNode::create(int mapIndex) {
  auto* card = new MapNode(mapIndex);
  if (!card->init()) {
    delete card;
    return nullptr;
  }
  card->autorelease();
  return card;
}

// Clamping keeps the index inside the picture tables and the progress array: -1 becomes 0.
MapNode::MapNode(int mapIndex) : mapIndex_(std::clamp(mapIndex, 0, kMapCount - 1)) {}

bool MapNode::init() {
  if (!Node::init()) return false;
  ov::Sprite* picture = ov::Sprite::createWithSpriteFrameName(kCardPictures[mapIndex_]);
  picture->setScale(1.75f, 1.6f);
  addChild(picture, 0);

  ov::Sprite* light = ov::Sprite::createWithSpriteFrameName("frame_light.png");
  light->setAnchorPoint(ov::Vec2(0.5f, 1.0f));
  light->setPosition(0.0f, kHalfHeight);
  addChild(light, 1);

  normalPieces_ = addFramePieces(false, kNormalSideHeight);
  const int progress = GameData::getInstance()->mapProgress[mapIndex_];
  // Negative progress means closed; 0 is already open. The state is read only here, so a map that
  // opens later needs a new card.
  locked_ = progress < 0;
  // Copies pointers only; the sprites themselves remain children of the card.
  Pieces decorated = normalPieces_;
  if (locked_) {
    ov::Sprite* lock = ov::Sprite::createWithSpriteFrameName("map_lock.png");
    lock->setScale(0.85f);
    lock->setPosition(kCardWidth * -0.51f, kCardHeight * -0.465f);
    addChild(lock, kDecorZOrder);
  } else {
    // Both sets are visible after this, until the first selectMap or normalMap call hides one of
    // them.
    selectedPieces_ = addFramePieces(true, kSelectedSideHeight);
    decorated = selectedPieces_;
  }
  StarFlashes::addTo(decorated[kTop], kTopFlashes);
  StarFlashes::addTo(decorated[kLeft], kLeftFlashes);
  StarFlashes::addTo(decorated[kRight], kRightFlashes);

  // Progress counts from 0, so 0 shows one open level. The cap keeps the count from passing the
  // total once progress reaches kLevelsPerMap.
  if (!locked_) addLevelCount(std::min(progress + 1, kLevelsPerMap));

  ov::Sprite* hero = ov::Sprite::createWithSpriteFrameName(kHeroes[mapIndex_]);
  const ov::Size heroSize = hero->getContentSize();
  // The offset grows with the hero picture itself: a 100 by 200 picture is centred 87 points right
  // of and 58 below the card's centre.
  hero->setPosition(0.87f * heroSize.width, -0.29f * heroSize.height);
  addChild(hero, kDecorZOrder);
  return true;
}

MapNode::Pieces MapNode::addFramePieces(bool selected, float sideHeight) {
  Pieces pieces{};
  for (int i = 0; i < kPieceCount; ++i) {
    const PieceLayout& layout = kPieceLayouts[i];
    ov::Sprite* piece =
        ov::Sprite::createWithSpriteFrameName(selected ? layout.selectedFrame : layout.normalFrame);
    piece->setAnchorPoint(layout.anchor);
    piece->setPosition(layout.x, layout.side ? kCardHeight * sideHeight : layout.y);
    addChild(piece, kPieceZOrder);
    pieces[i] = piece;
  }
  return pieces;
}

void MapNode::addLevelCount(int open) {
  levelCountText_ = WQTools::wqIntToStr(open);
  ov::Sprite* tag = ov::Sprite::createWithSpriteFrameName("level_tag_bg.png");
  tag->setAnchorPoint(ov::Vec2(0.0f, 1.0f));
  tag->setPosition(kCardWidth * -0.588f, kCardHeight * 0.505f);
  addChild(tag, kDecorZOrder);

  ov::LabelAtlas* count = digits(levelCountText_);
  ov::Sprite* slash = ov::Sprite::createWithSpriteFrameName("slash.png");
  slash->setAnchorPoint(ov::Vec2(0.0f, 0.5f));
  slash->setScale(kTagScale);
  ov::LabelAtlas* total = digits(WQTools::wqIntToStr(kLevelsPerMap));
  // Content sizes leave out the scale, so every width is multiplied by kTagScale. With widths 40,
  // 20 and 40 on a tag 200 wide, the group takes 70 points: the count starts at 100 - 35 = 65, the
  // slash at 65 + 28 = 93 and the total at 65 + 42 = 107.
  const float a = count->getContentSize().width;
  const float s = slash->getContentSize().width;
  const float b = total->getContentSize().width;
  const ov::Size tagSize = tag->getContentSize();
  const float x = tagSize.width / 2 - kTagScale * (a + s + b) / 2;
  const float y = tagSize.height * 0.5625f;
  count->setPosition(x, y);
  slash->setPosition(x + kTagScale * a, y);
  total->setPosition(x + kTagScale * (a + s), y);
  tag->addChild(count);
  tag->addChild(slash);
  tag->addChild(total);
}

bool MapNode::onTouchBeganHandler(ov::Touch* touch) {
  if (locked_) return false;
  // The point is converted to the card's own space, where tapArea_ is centred on the origin, so
  // the test holds wherever the carousel has scrolled the card.
  const ov::Vec2 local = convertTouchToNodeSpace(touch);
  if (!tapArea_.containsPoint(local)) return false;
  touched_ = true;
  return true;
}

bool MapNode::onTouchEndHandler(bool accept) {
  if (locked_ || !touched_) return false;
  // Cleared before the callback runs, so one touch can fire it at most once, and cleared even when
  // the touch is not accepted.
  touched_ = false;
  if (accept && selected_ && touchedCallback_) touchedCallback_(this);
  return true;
}

void MapNode::selectMap() {
  selected_ = true;
  for (int i = 0; i < kPieceCount; ++i) {
    // A locked card has no lit pieces, so its plain ones must stay visible. It still counts as
    // selected.
    if (selectedPieces_[i] == nullptr) continue;
    normalPieces_[i]->setVisible(false);
    selectedPieces_[i]->setVisible(true);
  }
}

void MapNode::normalMap() {
  selected_ = false;
  for (int i = 0; i < kPieceCount; ++i) {
    normalPieces_[i]->setVisible(true);
    if (selectedPieces_[i] != nullptr) selectedPieces_[i]->setVisible(false);
  }
}
