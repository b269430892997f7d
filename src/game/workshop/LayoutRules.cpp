// Places are judged in window points, where the buttons and bars are: the design space is
// stretched to the window, and pictures keep their size.
#include "game/workshop/LayoutRules.h"

#include <algorithm>
#include <array>

#include "data/LevelTargets.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/field/GameSceneSheets.h"
#include "game/items/AnimalTypes.h"
#include "game/levels/LevelTable.h"
#include "game/workshop/LayoutLimits.h"

namespace {

// The design window the field is stretched to.
constexpr float kWindowWidth = 1136.0f, kWindowHeight = 640.0f;
// The field stretches unevenly: about 1.109 across and 0.833 up, so design point (512, 384) lands
// at window point (568, 320).
constexpr float kScaleX = kWindowWidth / 1024.0f, kScaleY = kWindowHeight / 768.0f;
// The prop buttons stand in a column along each side of the field; the bars and the miners
// take the window above the field's top.
constexpr float kLeftColumn = 85.0f, kRightColumn = kWindowWidth - 85.0f;
// In window points. An item at the highest allowed design y, 498, is centred at 415, so its
// picture may be at most 50 points tall before its top passes this line.
constexpr float kFieldTop = 440.0f;
// Pictures may overlap by this many points in one direction: a sliver, not a cover.
constexpr float kSliver = 4.0f;

struct RuleText {
  LayoutRule rule;
  const char* key;
  const char* english;  // after the item it is about
};

// The numbers in these texts repeat the limits in LayoutLimits.h by hand, so a changed limit needs
// its text changed too.
constexpr std::array<RuleText, 12> kRuleTexts = {{
    {LayoutRule::UnknownMap, "workshop_rule_map", "the map is not one of the four"},
    {LayoutRule::TooFewItems, "workshop_rule_few", "fewer than 7 items"},
    {LayoutRule::TooManyItems, "workshop_rule_many", "more than 24 items"},
    {LayoutRule::TargetOutOfRange, "workshop_rule_target", "the target is not from 100 to 30000"},
    {LayoutRule::TargetAboveReach, "workshop_rule_reach",
     "the field is worth less than 1.3 times the target"},
    {LayoutRule::NotOfMap, "workshop_rule_not_of_map", "does not belong on this map"},
    {LayoutRule::OutsideField, "workshop_rule_outside", "lies outside the field"},
    {LayoutRule::OffScreen, "workshop_rule_off_screen", "lies off the screen"},
    {LayoutRule::WalksInElsewhere, "workshop_rule_walks_in",
     "is off screen but not where an animal walks in"},
    {LayoutRule::OnlyAnimalsTurn, "workshop_rule_turn", "is turned, and only animals turn"},
    {LayoutRule::UnderControls, "workshop_rule_controls", "lies under a button column or the bars"},
    {LayoutRule::Overlaps, "workshop_rule_overlaps", "covers another item"},
}};

// The search result is dereferenced unchecked, so every LayoutRule needs its row in kRuleTexts.
const RuleText& textOf(LayoutRule rule) {
  return *std::find_if(kRuleTexts.begin(), kRuleTexts.end(),
                       [rule](const RuleText& text) { return text.rule == rule; });
}

// Judges x alone, by the item's centre; both edges, 0 and 1024, count as on screen.
bool onScreen(const WorkshopItem& item) {
  return item.x >= 0 && item.x <= kLayoutFieldRight;
}

struct Box {
  float left, bottom, right, top;
};

// An item's position is the centre of its picture. Only that centre is scaled: a 40 by 40 picture
// at design (512, 384) spans 548 to 588 across and 300 to 340 up.
Box windowBox(const WorkshopItem& item, const ov::Size& picture) {
  const float x = static_cast<float>(item.x) * kScaleX, y = static_cast<float>(item.y) * kScaleY;
  return {x - 0.5f * picture.width, y - 0.5f * picture.height, x + 0.5f * picture.width,
          y + 0.5f * picture.height};
}

// Animals must pass under the button columns on their walk; off screen they are not yet seen.
bool underControls(const WorkshopItem& item, const ov::Size& picture) {
  if (LayoutLimits::isAnimal(item.code) && !onScreen(item)) return false;
  const Box box = windowBox(item, picture);
  if (box.top > kFieldTop) return true;
  // An animal is judged by its centre, so its picture may reach into a column: design x 76 becomes
  // 84.3 and breaks the rule, 77 becomes 85.4 and passes.
  if (LayoutLimits::isAnimal(item.code)) {
    const float x = static_cast<float>(item.x) * kScaleX;
    return x < kLeftColumn || x > kRightColumn;
  }
  // Anything else must clear the columns with its whole picture; one 40 points wide needs a design
  // x of at least 95 on the left.
  return box.left < kLeftColumn || box.right > kRightColumn;
}

// The overlap must exceed the sliver both ways, and is negative where the boxes are apart. Two
// pictures 40 points wide at the same height, with centres 37 apart, share only 3 points across
// and pass.
bool covers(const Box& a, const Box& b) {
  const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float up = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return across > kSliver && up > kSliver;
}

void itemBreaks(const WorkshopLevel& level, int index, std::vector<RuleBreak>& found) {
  const WorkshopItem& item = level.items[static_cast<std::size_t>(index)];
  const bool animal = LayoutLimits::isAnimal(item.code);
  // An unknown map has no codes, so there every item is reported here as well.
  if (!LayoutLimits::belongsToMap(level.map, item.code))
    found.push_back({LayoutRule::NotOfMap, index});
  if (item.x < kLayoutMinX || item.x > kLayoutMaxX || item.y < kLayoutMinY ||
      item.y > kLayoutMaxY) {
    found.push_back({LayoutRule::OutsideField, index});
    // Stops here so that a place beyond the bounds isn't also reported as off screen or as a wrong
    // walk-in point.
    return;
  }
  // A stone at x 1030 is OffScreen; an animal at -20 is WalksInElsewhere, while one at exactly -50
  // or 1068 passes.
  if (!onScreen(item)) {
    if (!animal)
      found.push_back({LayoutRule::OffScreen, index});
    else if (item.x != kLayoutMinX && item.x != kLayoutMaxX)
      found.push_back({LayoutRule::WalksInElsewhere, index});
  }
  if (item.turned && !animal) found.push_back({LayoutRule::OnlyAnimalsTurn, index});
}

}  // namespace

// Counts every item, even one that breaks a rule of place or map.
int LayoutRules::fieldWorth(const WorkshopLevel& level) {
  int worth = 0;
  for (const WorkshopItem& item : level.items) worth += LayoutLimits::worthOf(item.code);
  return worth;
}

// Needs no pictures. It gathers all breaks instead of stopping at the first, those of the whole
// level before those of single items.
std::vector<RuleBreak> LayoutRules::fieldBreaks(const WorkshopLevel& level) {
  std::vector<RuleBreak> found;
  if (level.map < 0 || level.map >= kMapCount) found.push_back({LayoutRule::UnknownMap});
  const auto count = static_cast<int>(level.items.size());
  if (count < kMinLayoutItems) found.push_back({LayoutRule::TooFewItems});
  if (count > kMaxLayoutItems) found.push_back({LayoutRule::TooManyItems});
  // The reach is checked only for a target within range, so a target gets at most one break. A
  // field worth 1000 allows 769; 770 is too much.
  if (level.target < kMinLayoutTarget || level.target > kMaxLayoutTarget)
    found.push_back({LayoutRule::TargetOutOfRange});
  else if (level.target > LayoutLimits::largestTarget(fieldWorth(level)))
    found.push_back({LayoutRule::TargetAboveReach});
  for (int i = 0; i < count; ++i) itemBreaks(level, i, found);
  return found;
}

std::vector<RuleBreak> LayoutRules::allBreaks(const WorkshopLevel& level,
                                              const ItemPictureSize& pictureSize) {
  std::vector<RuleBreak> found = fieldBreaks(level);
  const auto count = static_cast<int>(level.items.size());
  // Runs parallel to level.items, one box per item even when it breaks a rule, because the overlap
  // loop below finds boxes by item index.
  std::vector<Box> boxes;
  for (const WorkshopItem& item : level.items) {
    const ov::Size picture = pictureSize(item.code);
    boxes.push_back(windowBox(item, picture));
    if (underControls(item, picture))
      found.push_back({LayoutRule::UnderControls, static_cast<int>(boxes.size()) - 1});
  }
  for (int i = 0; i < count; ++i) {
    const WorkshopItem& one = level.items[static_cast<std::size_t>(i)];
    // An animal waiting off screen covers nothing yet, so it is left out on both sides of a pair.
    if (LayoutLimits::isAnimal(one.code) && !onScreen(one)) continue;
    // Starting after i reports each pair once, with the lower index first.
    for (int j = i + 1; j < count; ++j) {
      const WorkshopItem& other = level.items[static_cast<std::size_t>(j)];
      if (LayoutLimits::isAnimal(other.code) && !onScreen(other)) continue;
      if (covers(boxes[static_cast<std::size_t>(i)], boxes[static_cast<std::size_t>(j)]))
        found.push_back({LayoutRule::Overlaps, i, j});
    }
  }
  return found;
}

std::vector<RuleBreak> LayoutRules::breaksOnItsMap(const WorkshopLevel& level) {
  // An unknown map has no sheets to load, so only the rules that need no pictures are checked.
  if (level.map < 0 || level.map >= kMapCount) return fieldBreaks(level);
  const GameSceneSheets::Choice sheets{0, level.map, 0};
  GameSceneSheets::load(sheets);
  // Must run between load and release, since the picture sizes are looked up during this call.
  std::vector<RuleBreak> broken = allBreaks(level, loadedPictures());
  GameSceneSheets::release(sheets);
  return broken;
}

std::string LayoutRules::pictureFrame(int code) {
  if (!LayoutLimits::isAnimal(code)) return "goods_" + std::to_string(code) + ".png";
  const AnimalType* type = animalType(code - kAnimalCodeBase);
  // The empty name for an unknown animal type tells loadedPictures that there is no picture to
  // look up.
  return type != nullptr ? std::string(type->name) + "_0_0.png" : std::string();
}

// The returned function looks frames up when it is called, not here, so the map's sheets must be
// loaded by then. A missing frame gives a default Size.
ItemPictureSize LayoutRules::loadedPictures() {
  return [](int code) {
    const std::string frame = pictureFrame(code);
    const ov::SpriteFrame* picture =
        frame.empty() ? nullptr : ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return picture != nullptr ? picture->getOriginalSize() : ov::Size();
  };
}

const char* LayoutRules::textKey(LayoutRule rule) {
  return textOf(rule).key;
}

// Indices count from 0 and the code follows in brackets, as in "item 2 (7) covers another item:
// item 5 (3)". The level must be the one the break was found in, as its items are read by those
// indices.
std::string LayoutRules::describe(const RuleBreak& broken, const WorkshopLevel& level) {
  auto itemName = [&level](int index) {
    return "item " + std::to_string(index) + " (" +
           std::to_string(level.items[static_cast<std::size_t>(index)].code) + ")";
  };
  const char* english = textOf(broken.rule).english;
  // A negative index marks a break of the whole level, whose text stands alone.
  if (broken.item < 0) return english;
  std::string line = itemName(broken.item) + " " + english;
  if (broken.other >= 0) line += ": " + itemName(broken.other);
  return line;
}
