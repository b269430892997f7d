// The rules a level keeps, as the designed levels keep them: how many items, codes of its map,
// places inside the field, nothing under a button column or the bars, no picture covering
// another, and a field worth enough over the target. Each broken rule names the item it is about.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "game/workshop/WorkshopLevel.h"

enum class LayoutRule {
  UnknownMap,
  TooFewItems,
  TooManyItems,
  TargetOutOfRange,
  TargetAboveReach,
  NotOfMap,
  OutsideField,
  OffScreen,         // a valuable beyond the window's sides
  WalksInElsewhere,  // an animal off screen, but not at the edge it walks in from
  OnlyAnimalsTurn,
  UnderControls,
  Overlaps,
};

struct RuleBreak {
  LayoutRule rule;
  int item = -1;   // the item it is about; -1 for the level as a whole
  int other = -1;  // the second item of an overlap
  bool operator==(const RuleBreak&) const = default;
};

// The untrimmed size of an item's picture in window points; zero when unknown.
using ItemPictureSize = std::function<ov::Size(int code)>;

class LayoutRules {
 public:
  LayoutRules() = delete;
  // Every rule that needs only the level's own fields: map, count, target, codes and places.
  static std::vector<RuleBreak> fieldBreaks(const WorkshopLevel& level);
  // Every rule, the pictures' places among them, judged with the pictures' sizes.
  static std::vector<RuleBreak> allBreaks(const WorkshopLevel& level,
                                          const ItemPictureSize& pictureSize);
  // Every rule, with the pictures of the level's map loaded for the judgement and released
  // again: for screens that do not hold that map's sheets themselves.
  static std::vector<RuleBreak> breaksOnItsMap(const WorkshopLevel& level);
  // The sizes from the loaded sprite sheets (the level's map sheet must be loaded).
  static ItemPictureSize loadedPictures();
  // The frame an item is drawn with as it lies on the field ("goods_24.png", "pig_0_0.png");
  // empty for a code the game has no picture for.
  static std::string pictureFrame(int code);
  // The text key of a rule's reason ("workshop_rule_overlaps").
  static const char* textKey(LayoutRule rule);
  // One English line for the command line and the log: "item 3 (24) overlaps item 5 (102)".
  static std::string describe(const RuleBreak& broken, const WorkshopLevel& level);
  // The sum of every item's worth.
  static int fieldWorth(const WorkshopLevel& level);
};
