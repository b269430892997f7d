// The bot looks one full swing ahead: the swing is deterministic, so every angle the claw will
// pass is known with its wait, and the bot taps on the frame whose shot pays best per second.
#include "game/sim/GreedyBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PropType.h"
#include "game/hook/HookMotion.h"
#include "game/hook/HookState.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The catch box is 60 % of the claw picture, centred on the claw's top.
constexpr float kCatchShare = 0.3f;
// A jewel pays nothing but opens the next map; outside contest it is worth a detour.
constexpr float kBijouWorth = 50.0f;
// The lucky bag's draw adds 0 to 199 on average 99.5, and the luck prop 200 more.
constexpr float kLuckyBagMeanBonus = 99.5f;
constexpr float kLuckyPropBonus = 200.0f;
// The vehicle that turns stones into the map's valuables as it catches them.
constexpr int kStoneTurningVehicle = 4;
// A load worth less than this per second of its remaining pull is let go by a recalling claw.
constexpr float kLetGoRate = 8.0f;
// A person aims inside an item, not at its edge: the catch test works on whole points and the
// claw moves a few points a frame, so a grazing line misses.
constexpr float kAimMargin = 4.0f;
// Strength pays for a pull still this long (seconds); the jewel prop for a load this rich.
constexpr float kLongPull = 3.0f;
constexpr float kRichLoad = 250.0f;
// The bomb is spent on a poor load only when its pull still takes this long (seconds).
constexpr float kBombPull = 2.0f;
// The clock is used when the timer bar shows less than this and the target is not reached.
constexpr float kClockShare = 0.08f;
// Shots this close to the best one are taken now rather than waited for.
constexpr float kGoodEnough = 0.995f;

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

// Seconds the hook still needs to bring its load in.
float pullLeft(const FieldView& view, const SeenHook& hook) {
  const float speed = emptySpeed(view, hook) *
                      HookMotion::weightFactor(static_cast<float>(hook.load.weight));
  return std::max(0.0f, hook.length - hook.restLength) / speed;
}

// The prop of that type the player may tap now, if its button is lit.
const SeenProp* usableProp(const FieldView& view, int index) {
  for (const SeenProp& prop : view.props)
    if (prop.index == index && prop.usable) return &prop;
  return nullptr;
}

}  // namespace

std::vector<ov::Vec2> GreedyBot::propTaps(const FieldView& view) {
  auto use = [&view](int index) -> std::vector<ov::Vec2> {
    const SeenProp* prop = usableProp(view, index);
    return prop != nullptr ? std::vector<ov::Vec2>{prop->at} : std::vector<ov::Vec2>{};
  };
  if (view.gameMode != 2 && view.timeShare < kClockShare && view.money < view.target &&
      usableProp(view, PROP_CLOCK) != nullptr)
    return use(PROP_CLOCK);
  for (const SeenPlayer& player : view.players) {
    for (const SeenHook& hook : player.hooks) {
      if (hook.state != HOOK_PULL || !hook.holding) continue;
      const float left = pullLeft(view, hook);
      const float worth = worthOf(view, hook.load);
      if (!hook.canRecall && worth < kLetGoRate * left && left > kBombPull &&
          usableProp(view, PROP_BOMB) != nullptr)
        return use(PROP_BOMB);
      if (hook.load.kind == ITEM_LUCKY_BAG && !view.luckyBag && usableProp(view, PROP_LUCK))
        return use(PROP_LUCK);
      if (worth >= kRichLoad && view.valueRate <= 1.0f && usableProp(view, PROP_JEWEL))
        return use(PROP_JEWEL);
      if (left > kLongPull && worth >= kLetGoRate * left && usableProp(view, PROP_POWER))
        return use(PROP_POWER);
    }
  }
  return {};
}

float GreedyBot::touchLength(const ov::Vec2& origin, float angle, float fromLength,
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

float GreedyBot::worthOf(const FieldView& view, const SeenItem& item) {
  switch (item.kind) {
    case ITEM_BAFFLE:
    case ITEM_EXPLOSIVE:
      return 0.0f;
    case ITEM_BIJOU:
      return view.gameMode == 2 ? 0.0f : kBijouWorth;
    case ITEM_LUCKY_BAG:
      return view.valueRate * (static_cast<float>(item.value) + kLuckyBagMeanBonus +
                               (view.luckyBag ? kLuckyPropBonus : 0.0f));
    case ITEM_STONE:
      if (view.vehicle == kStoneTurningVehicle) {
        const ValuableRow turned = valuableRow(item.code + 98 + 10 * view.map);
        if (turned != kNotAValuable) return view.valueRate * static_cast<float>(turned.value);
      }
      return view.valueRate * static_cast<float>(item.value);
    default:
      return view.valueRate * static_cast<float>(item.value);
  }
}

GreedyBot::Shot GreedyBot::shoot(const FieldView& view, const SeenHook& hook, float angle,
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
  const float weight = shot.item >= 0 && view.items[static_cast<std::size_t>(shot.item)].kind !=
                                             ITEM_BAFFLE
                           ? static_cast<float>(view.items[static_cast<std::size_t>(shot.item)].weight)
                           : 0.0f;
  const float out = std::max(0.0f, shot.ropeLength - hook.length) / speed;
  const float back =
      std::max(0.0f, shot.ropeLength - hook.restLength) / (speed * HookMotion::weightFactor(weight));
  shot.seconds = waitSeconds + out + back;
  shot.worth = shot.item >= 0 ? worthOf(view, view.items[static_cast<std::size_t>(shot.item)]) : 0;
  return shot;
}

std::vector<ov::Vec2> GreedyBot::decide(const FieldView& view, std::size_t playerIndex,
                                        float dt) {
  if (!view.running || playerIndex >= view.players.size()) return {};
  if (playerIndex == 0) {
    std::vector<ov::Vec2> props = propTaps(view);
    if (!props.empty()) return props;
  }
  const SeenPlayer& player = view.players[playerIndex];
  const ov::Vec2 tap(player.touchRect.midX(), player.touchRect.midY());
  // A tap goes to the first hook that takes it: a swinging one, or a busy one that recalls.
  const SeenHook* taker = nullptr;
  for (const SeenHook& hook : player.hooks) {
    if (hook.state == HOOK_SWING || hook.canRecall) {
      taker = &hook;
      break;
    }
  }
  if (taker == nullptr) return {};

  if (taker->state == HOOK_DROP) {
    // Flying towards nothing: call it back at once.
    return shoot(view, *taker, taker->angle, 0.0f).item < 0 ? std::vector<ov::Vec2>{tap}
                                                            : std::vector<ov::Vec2>{};
  }
  if (taker->state == HOOK_PULL) {
    if (!taker->holding) return {};
    const bool poor = worthOf(view, taker->load) < kLetGoRate * pullLeft(view, *taker);
    return poor ? std::vector<ov::Vec2>{tap} : std::vector<ov::Vec2>{};
  }

  // What another claw is flying at will be gone when this one gets there: a partner (or a
  // rival) is not raced for it.
  FieldView free = view;
  std::vector<bool> claimed(view.items.size(), false);
  for (const SeenPlayer& other : view.players) {
    for (const SeenHook& hook : other.hooks) {
      if (&hook == taker || hook.state != HOOK_DROP) continue;
      const int target = shoot(view, hook, hook.angle, 0.0f).item;
      if (target >= 0) claimed[static_cast<std::size_t>(target)] = true;
    }
  }
  free.items.clear();
  for (std::size_t i = 0; i < view.items.size(); ++i)
    if (!claimed[i]) free.items.push_back(view.items[i]);

  // One full swing ahead, frame by frame, as the claw will really move.
  const int frames = static_cast<int>(2.0f * 2.0f * HookMotion::kSwingLimit /
                                      (HookMotion::kSwingSpeed * dt)) + 4;
  HookMotion::Swing swing{taker->angle, taker->swingForward};
  float nowRate = 0.0f, bestRate = 0.0f;
  for (int frame = 0; frame < frames; ++frame) {
    const Shot shot = shoot(free, *taker, swing.angle, static_cast<float>(frame) * dt);
    const float rate = shot.seconds > 0.0f ? shot.worth / shot.seconds : 0.0f;
    if (frame == 0) nowRate = rate;
    bestRate = std::max(bestRate, rate);
    swing = HookMotion::swing(swing, dt);
  }
  if (nowRate <= 0.0f || nowRate < kGoodEnough * bestRate) return {};
  return {tap};
}
