// The swing is regular, so a person who watches it knows when the claw will point where: the
// model reads one full swing ahead frame by frame, groups the frames by the item they would
// catch, and weighs each group by how likely a tap with the player's timing error lands in it.
#include "game/sim/PlayerModel.h"

#include <algorithm>
#include <cmath>

#include "data/GameMode.h"
#include "game/hook/HookMotion.h"
#include "game/hook/HookState.h"
#include "game/items/ItemKind.h"
#include "game/sim/ShotPlanner.h"
#include "game/sim/UnseenField.h"

namespace {

// A pause is drawn around the skill's mean with this spread, and kept within these shares of it.
constexpr float kPauseSpread = 0.3f;
constexpr float kShortestPause = 0.4f, kLongestPause = 2.5f;
// Calling back a miss or letting go of a load takes a glance, not a whole look.
constexpr float kGlanceShare = 0.5f;
// A load worth less than this per second of its remaining pull is let go by a recalling claw.
constexpr float kLetGoRate = 8.0f;
// Strength pays for a pull still this long (seconds); the jewel prop for a load this rich.
constexpr float kLongPull = 3.0f;
constexpr float kRichLoad = 250.0f;
// The bomb is spent on a poor load only when its pull still takes this long (seconds).
constexpr float kBombPull = 2.0f;
// The clock is used when the timer bar shows less than this and the target is not reached.
constexpr float kClockShare = 0.08f;
// An item still lies where it was chosen when it is this close (points).
constexpr float kStillThere = 2.0f;
// A person gives up on a catch after missing it this often.
constexpr int kMissesToGiveUp = 2;
// A catch in the fog is guessed to lie this far along the fogged part of the way, and to pull
// in as slowly as a middling load does.
constexpr float kFogCatchDepth = 0.75f;
constexpr float kFogCatchWeight = 100.0f;

bool usable(const FieldView& view, int index) {
  for (const SeenProp& prop : view.props)
    if (prop.index == index && prop.usable) return true;
  return false;
}

const SeenProp* propButton(const FieldView& view, int index) {
  for (const SeenProp& prop : view.props)
    if (prop.index == index) return &prop;
  return nullptr;
}

// The hook a tap reaches: the first that swings, or a busy one that can be recalled.
const SeenHook* takerOf(const SeenPlayer& player) {
  for (const SeenHook& hook : player.hooks)
    if (hook.state == HOOK_SWING || hook.canRecall) return &hook;
  return nullptr;
}

// What another claw is flying at will be gone when this one gets there: a partner (or a rival)
// is not raced for it.
FieldView withoutClaimed(const FieldView& view, const SeenHook& taker) {
  std::vector<bool> claimed(view.items.size(), false);
  for (const SeenPlayer& other : view.players) {
    for (const SeenHook& hook : other.hooks) {
      if (&hook == &taker || hook.state != HOOK_DROP) continue;
      const int target = ShotPlanner::shoot(view, hook, hook.angle, 0.0f).item;
      if (target >= 0) claimed[static_cast<std::size_t>(target)] = true;
    }
  }
  FieldView free = view;
  free.items.clear();
  for (std::size_t i = 0; i < view.items.size(); ++i)
    if (!claimed[i]) free.items.push_back(view.items[i]);
  return free;
}

}  // namespace

PlayerModel::PlayerModel(const Skill& skill, std::uint32_t seed) : skill_(skill), random_(seed) {}

float PlayerModel::normal() {
  // Box-Muller on the generator's own words, so every standard library draws the same numbers.
  const double u1 = (static_cast<double>(random_()) + 0.5) / 4294967296.0;
  const double u2 = (static_cast<double>(random_()) + 0.5) / 4294967296.0;
  return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2));
}

float PlayerModel::pause() {
  const float mean = skill_.decisionSeconds;
  return std::clamp(mean * (1.0f + kPauseSpread * normal()), kShortestPause * mean,
                    kLongestPause * mean);
}

float PlayerModel::timingError() {
  return skill_.timingSeconds * normal();
}

int PlayerModel::propWanted(const FieldView& view, const Skill& skill) {
  auto wants = [&](int index) {
    return skill.usesProp[static_cast<std::size_t>(index)] && usable(view, index);
  };
  if (view.gameMode != kContestMode && view.timeShare < kClockShare && view.money < view.target &&
      wants(PROP_CLOCK))
    return PROP_CLOCK;
  for (const SeenPlayer& player : view.players) {
    for (const SeenHook& hook : player.hooks) {
      if (hook.state != HOOK_PULL || !hook.holding) continue;
      const float left = ShotPlanner::pullLeft(view, hook);
      const float worth = ShotPlanner::worthOf(view, hook.load);
      if (!hook.canRecall && worth < kLetGoRate * left && left > kBombPull && wants(PROP_BOMB))
        return PROP_BOMB;
      if (hook.load.kind == ITEM_LUCKY_BAG && !view.luckyBag && wants(PROP_LUCK)) return PROP_LUCK;
      if (worth >= kRichLoad && view.valueRate <= 1.0f && wants(PROP_JEWEL)) return PROP_JEWEL;
      if (left > kLongPull && worth >= kLetGoRate * left && wants(PROP_POWER)) return PROP_POWER;
    }
  }
  return -1;
}

PlayerModel::Aim PlayerModel::aim(const FieldView& view, const SeenHook& hook, float timingSeconds,
                                  float dt) {
  const int frames =
      static_cast<int>(2.0f * 2.0f * HookMotion::kSwingLimit / (HookMotion::kSwingSpeed * dt)) + 4;
  std::vector<ShotPlanner::Shot> shots;
  std::vector<float> angles;
  shots.reserve(static_cast<std::size_t>(frames));
  angles.reserve(static_cast<std::size_t>(frames));
  HookMotion::Swing swing{hook.angle, hook.swingForward};
  for (int frame = 0; frame < frames; ++frame) {
    shots.push_back(ShotPlanner::shoot(view, hook, swing.angle, static_cast<float>(frame) * dt));
    angles.push_back(swing.angle);
    swing = HookMotion::swing(swing, dt);
  }
  auto at = [&shots](int frame) -> const ShotPlanner::Shot& {
    return shots[static_cast<std::size_t>(frame)];
  };
  Aim best;
  float bestRate = 0.0f;
  for (int first = 0; first < frames;) {
    const int item = at(first).item;
    int last = first;
    while (last + 1 < frames && at(last + 1).item == item) ++last;
    const int middle = (first + last) / 2;
    const ShotPlanner::Shot& shot = at(middle);
    // A tap lands inside the run when its error stays within half the run's length; one that
    // strays lands on either side, and what lies there (or the empty trip) is what a miss costs.
    const float half = 0.5f * static_cast<float>(last - first + 1) * dt;
    const float sure = timingSeconds > 0.0f
                           ? static_cast<float>(std::erf(half / (timingSeconds * std::sqrt(2.0f))))
                           : 1.0f;
    const ShotPlanner::Shot& before = at(std::max(0, first - 1));
    const ShotPlanner::Shot& after = at(std::min(frames - 1, last + 1));
    const float missWorth = 0.5f * (before.worth + after.worth);
    const float missSeconds = 0.5f * (before.seconds + after.seconds);
    const float seconds = sure * shot.seconds + (1.0f - sure) * missSeconds;
    const float rate = item >= 0 && seconds > 0.0f
                           ? (sure * shot.worth + (1.0f - sure) * missWorth) / seconds
                           : 0.0f;
    if (rate > bestRate && shot.worth > 0.0f) {
      bestRate = rate;
      const SeenItem& chosen = view.items[static_cast<std::size_t>(item)];
      best = {true, static_cast<float>(middle) * dt, chosen.position, chosen.kind, false};
    }
    first = last + 1;
  }
  const UnseenField unseen = UnseenField::of(view);
  if (!unseen.any()) return best;
  // Into the fog: where the claw's way crosses the most of it, for the catch it likely holds.
  for (int frame = 0; frame < frames; ++frame) {
    const ShotPlanner::Shot& shot = at(frame);
    const float angle = angles[static_cast<std::size_t>(frame)];
    const int cells = ShotPlanner::unseenAlong(view, hook, angle, hook.length, shot.ropeLength);
    const float chance = unseen.catchChance(cells, hook);
    if (chance <= 0.0f) continue;
    const float wait = static_cast<float>(frame) * dt;
    const float depth = hook.length + kFogCatchDepth * (shot.ropeLength - hook.length);
    const float out = ShotPlanner::emptyTrip(view, hook, depth);
    const float hit = wait + out * 0.5f * (1.0f + 1.0f / HookMotion::weightFactor(kFogCatchWeight));
    // A claw that finds nothing in the fog ends as the shot would without it.
    const float seconds = chance * hit + (1.0f - chance) * shot.seconds;
    const float rate =
        (chance * unseen.expectedWorth() + (1.0f - chance) * shot.worth) / std::max(seconds, dt);
    if (rate > bestRate) {
      bestRate = rate;
      best = {true, wait, hook.origin + HookMotion::clawOffset(angle, depth), -1, true};
    }
  }
  return best;
}

void PlayerModel::noticeReturns(Hand& hand, const FieldView& view, const SeenPlayer& player) {
  if (!hand.running) {
    hand.running = true;
    hand.readyAt = hand.now + pause();
  }
  hand.hookStates.resize(player.hooks.size(), HOOK_SWING);
  for (const SeenHook& hook : player.hooks)
    if (hook.holding) hand.shotHeld = true;
  for (std::size_t i = 0; i < player.hooks.size(); ++i) {
    if (player.hooks[i].state == HOOK_SWING && hand.hookStates[i] != HOOK_SWING) {
      hand.readyAt = std::max(hand.readyAt, hand.now + pause());
      judgeShot(hand, view);
    }
    hand.hookStates[i] = player.hooks[i].state;
  }
}

bool PlayerModel::planStillStands(const FieldView& view, const Hand& hand) const {
  if (hand.plan.intoFog) return !view.unseen.empty();
  for (const SeenItem& item : view.items) {
    if (item.kind != hand.plan.kind) continue;
    if (item.velocityX != 0.0f) return true;
    if (std::fabs(item.position.x - hand.plan.target.x) < kStillThere &&
        std::fabs(item.position.y - hand.plan.target.y) < kStillThere)
      return true;
  }
  return false;
}

void PlayerModel::judgeShot(Hand& hand, const FieldView& view) {
  if (!hand.shotOut) return;
  hand.shotOut = false;
  if (hand.shot.intoFog || hand.shotHeld) return;
  for (const SeenItem& item : view.items) {
    // A walker moves on; only what lies still can be seen to be left where it was.
    if (item.kind != hand.shot.kind || item.velocityX != 0.0f ||
        std::fabs(item.position.x - hand.shot.target.x) >= kStillThere ||
        std::fabs(item.position.y - hand.shot.target.y) >= kStillThere)
      continue;
    for (Miss& miss : misses_) {
      if (miss.kind == item.kind && miss.at == item.position) {
        ++miss.count;
        return;
      }
    }
    misses_.push_back({item.position, item.kind, 1});
    return;
  }
}

FieldView PlayerModel::withoutGivenUp(const FieldView& view) const {
  FieldView kept = view;
  std::erase_if(kept.items, [this](const SeenItem& item) {
    return std::any_of(misses_.begin(), misses_.end(), [&item](const Miss& miss) {
      return miss.count >= kMissesToGiveUp && miss.kind == item.kind && miss.at == item.position;
    });
  });
  return kept;
}

std::vector<ov::Vec2> PlayerModel::send(Hand& hand, const std::vector<ov::Vec2>& tap) {
  hand.tapAt = -1.0;
  hand.readyAt = hand.now + pause();
  hand.shot = hand.plan;
  hand.shotOut = true;
  hand.shotHeld = false;
  return tap;
}

std::vector<ov::Vec2> PlayerModel::propTap(const FieldView& view, double now) {
  const int wanted = propWanted(view, skill_);
  if (wanted != propPlanned_) {
    propPlanned_ = wanted;
    if (wanted >= 0) propAt_ = now + kGlanceShare * pause();
    return {};
  }
  if (wanted < 0 || now < propAt_) return {};
  propPlanned_ = -1;
  const SeenProp* button = propButton(view, wanted);
  return button != nullptr ? std::vector<ov::Vec2>{button->at} : std::vector<ov::Vec2>{};
}

std::vector<ov::Vec2> PlayerModel::decide(const FieldView& view, std::size_t playerIndex,
                                          float dt) {
  if (playerIndex >= view.players.size()) return {};
  if (hands_.size() < view.players.size()) hands_.resize(view.players.size());
  Hand& hand = hands_[playerIndex];
  hand.now += dt;
  if (!view.running) return {};
  const SeenPlayer& player = view.players[playerIndex];
  noticeReturns(hand, view, player);
  if (playerIndex == 0) {
    std::vector<ov::Vec2> props = propTap(view, hand.now);
    if (!props.empty()) return props;
  }
  const SeenHook* taker = takerOf(player);
  if (taker == nullptr) return {};
  const std::vector<ov::Vec2> tap = {{player.touchRect.midX(), player.touchRect.midY()}};

  if (taker->state != HOOK_SWING) {
    // Flying towards nothing (not even fog), or reeling in a load not worth its pull: call it
    // back.
    auto flyingAtNothing = [&view, taker] {
      const ShotPlanner::Shot ahead = ShotPlanner::shoot(view, *taker, taker->angle, 0.0f);
      return ahead.item < 0 && ShotPlanner::unseenAlong(view, *taker, taker->angle, taker->length,
                                                        ahead.ropeLength) == 0;
    };
    const bool pointless =
        taker->state == HOOK_DROP
            ? flyingAtNothing()
            : taker->holding && ShotPlanner::worthOf(view, taker->load) <
                                    kLetGoRate * ShotPlanner::pullLeft(view, *taker);
    if (!pointless) {
      hand.recallAt = -1.0;
      return {};
    }
    if (hand.recallAt < 0.0) hand.recallAt = hand.now + kGlanceShare * pause();
    if (hand.now < hand.recallAt) return {};
    hand.recallAt = -1.0;
    return tap;
  }
  hand.recallAt = -1.0;

  if (hand.tapAt >= 0.0) {
    if (!planStillStands(view, hand)) {
      hand.tapAt = -1.0;
      hand.readyAt = hand.now + kGlanceShare * pause();
      return {};
    }
    if (hand.now + 0.5 * dt < hand.tapAt) return {};
    return send(hand, tap);
  }
  if (hand.now < hand.readyAt) return {};
  hand.plan = aim(withoutGivenUp(withoutClaimed(view, *taker)), *taker, skill_.timingSeconds, dt);
  if (!hand.plan.found) {
    hand.readyAt = hand.now + pause();
    return {};
  }
  hand.tapAt = std::max(hand.now, hand.now + hand.plan.waitSeconds + timingError());
  if (hand.now + 0.5 * dt < hand.tapAt) return {};
  return send(hand, tap);
}
