// A shot is traced along the claw's ray against every item's box grown by the catch box, the way
// the hook's catch test will meet them frame by frame.
#include "game/sim/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GameMode.h"
#include "game/hook/HookMotion.h"
#include "game/items/ItemKind.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The catch box is 60 % of the claw picture, centred on the claw's top.
constexpr float kCatchShare = 0.3f;
// A jewel pays nothing but opens the next map; outside contest it is worth a detour.
constexpr float kBijouWorth = 50.0f;
// A lucky bag's draw adds 0 to 199, on average 99.5, and the luck prop 200 more.
constexpr float kLuckyBagMeanBonus = 99.5f;
constexpr float kLuckyPropBonus = 200.0f;
// A line that only grazes an item misses: the catch test works on whole points and the claw
// moves a few points a frame.
constexpr float kAimMargin = 4.0f;

float emptySpeed(const FieldView& view, const SeenHook& hook) {
  return static_cast<float>(HookMotion::kRopeSpeedShare) * hook.powerRate * view.window.height;
}

// Where an item will be after `seconds`; walkers are kept inside the window.
ov::Vec2 predicted(const FieldView& view, const SeenItem& item, float seconds) {
  ov::Vec2 at = item.position;
  at.x = std::clamp(at.x + item.velocityX * seconds, 0.0f, view.window.width);
  return at;
}

// The rope length at which the claw leaves the window (left, right or bottom).
float exitLength(const FieldView& view, const ov::Vec2& origin, float angle) {
  const double radians = angle * kPi / 180.0;
  const float dx = static_cast<float>(-std::sin(radians));
  const float dy = static_cast<float>(-std::cos(radians));
  float exit = std::numeric_limits<float>::max();
  if (dx < 0.0f) exit = std::min(exit, (0.0f - origin.x) / dx);
  if (dx > 0.0f) exit = std::min(exit, (view.window.width - origin.x) / dx);
  if (dy < 0.0f) exit = std::min(exit, (0.0f - origin.y) / dy);
  return exit;
}

}  // namespace

int ShotPlanner::unseenAlong(const FieldView& view, const SeenHook& hook, float angle, float from,
                             float to) {
  const double radians = angle * kPi / 180.0;
  const float dx = static_cast<float>(-std::sin(radians));
  const float dy = static_cast<float>(-std::cos(radians));
  const float half = kCatchShare * hook.claw.width + 0.5f * view.unseenStep;
  int crossed = 0;
  for (const ov::Vec2& cell : view.unseen) {
    const float rx = cell.x - hook.origin.x, ry = cell.y - hook.origin.y;
    const float along = rx * dx + ry * dy;
    if (along < from || along > to) continue;
    if (std::fabs(rx * dy - ry * dx) <= half) ++crossed;
  }
  return crossed;
}

float ShotPlanner::emptyTrip(const FieldView& view, const SeenHook& hook, float length) {
  const float speed = emptySpeed(view, hook);
  return (std::max(0.0f, length - hook.length) + std::max(0.0f, length - hook.restLength)) / speed;
}

float ShotPlanner::pullLeft(const FieldView& view, const SeenHook& hook) {
  const float speed = emptySpeed(view, hook) * HookMotion::weightFactor(hook.load.weight);
  return std::max(0.0f, hook.length - hook.restLength) / speed;
}

float ShotPlanner::touchLength(const ov::Vec2& origin, float angle, float fromLength,
                               const ov::Size& claw, const ov::Vec2& itemAt,
                               const ov::Size& itemSize) {
  const double radians = angle * kPi / 180.0;
  const float direction[2] = {static_cast<float>(-std::sin(radians)),
                              static_cast<float>(-std::cos(radians))};
  const float start[2] = {origin.x, origin.y};
  const float centre[2] = {itemAt.x, itemAt.y};
  const float reach[2] = {
      std::max(0.0f, kCatchShare * claw.width + 0.5f * itemSize.width - kAimMargin),
      std::max(0.0f, kCatchShare * claw.height + 0.5f * itemSize.height - kAimMargin)};
  float enter = fromLength;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    const float low = centre[axis] - reach[axis] - start[axis];
    const float high = centre[axis] + reach[axis] - start[axis];
    if (std::fabs(direction[axis]) < 1e-6f) {
      if (low >= 0.0f || high <= 0.0f) return -1.0f;
      continue;
    }
    float a = low / direction[axis];
    float b = high / direction[axis];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
  }
  return enter < leave ? enter : -1.0f;
}

float ShotPlanner::worthOf(const FieldView& view, const SeenItem& item) {
  switch (item.kind) {
    case ITEM_BAFFLE:
    case ITEM_EXPLOSIVE:
      return 0.0f;
    case ITEM_BIJOU:
      return view.gameMode == kContestMode ? 0.0f : kBijouWorth;
    case ITEM_LUCKY_BAG:
      return view.valueRate *
             (item.value + kLuckyBagMeanBonus + (view.luckyBag ? kLuckyPropBonus : 0.0f));
    default:
      return view.valueRate * item.value;
  }
}

ShotPlanner::Shot ShotPlanner::shoot(const FieldView& view, const SeenHook& hook, float angle,
                                     float waitSeconds) {
  const float speed = emptySpeed(view, hook);
  const float reach = std::min(hook.maxLength, exitLength(view, hook.origin, angle));
  Shot shot;
  shot.ropeLength = reach;
  for (std::size_t i = 0; i < view.items.size(); ++i) {
    const SeenItem& item = view.items[i];
    if (item.kind == ITEM_BAFFLE && hook.breaksBaffle) continue;
    // Walkers move while the claw waits and flies: aim where they will be.
    ov::Vec2 at = predicted(view, item, waitSeconds);
    const float distance = std::hypot(at.x - hook.origin.x, at.y - hook.origin.y);
    at = predicted(view, item, waitSeconds + std::max(0.0f, distance - hook.length) / speed);
    const float length = touchLength(hook.origin, angle, hook.length, hook.claw, at, item.size);
    if (length < 0.0f || length > shot.ropeLength) continue;
    shot.item = static_cast<int>(i);
    shot.ropeLength = length;
  }
  const SeenItem* touched =
      shot.item >= 0 ? &view.items[static_cast<std::size_t>(shot.item)] : nullptr;
  const float weight = touched != nullptr && touched->kind != ITEM_BAFFLE ? touched->weight : 0.0f;
  const float out = std::max(0.0f, shot.ropeLength - hook.length) / speed;
  const float back = std::max(0.0f, shot.ropeLength - hook.restLength) /
                     (speed * HookMotion::weightFactor(weight));
  shot.seconds = waitSeconds + out + back;
  shot.worth = touched != nullptr ? worthOf(view, *touched) : 0.0f;
  return shot;
}
