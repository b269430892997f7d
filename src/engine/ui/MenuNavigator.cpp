// The next target in a direction lies within 45 degrees of it; of those, the one with the least
// distance along it plus twice the distance across it, so a step goes to the neighbour in that
// row or column before a far one.
#include "engine/ui/MenuNavigator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>

#include "engine/base/Rect.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/RefusesKeys.h"
#include "toolchain/Ranges.h"

namespace ov {
namespace {

struct Direction {
  KeyCode key;
  Vec2 towards;
};

constexpr Direction kDirections[] = {
    {KeyCode::Up, {0.0f, 1.0f}},
    {KeyCode::Down, {0.0f, -1.0f}},
    {KeyCode::Left, {-1.0f, 0.0f}},
    {KeyCode::Right, {1.0f, 0.0f}},
};

// The keys that act on the highlighted target as a tap would: Enter (a controller's A) and
// Space, the key a keyboard player taps with.
constexpr KeyCode kActivateKeys[] = {KeyCode::Enter, KeyCode::Space};

constexpr float kAcrossWeight = 2.0f;
// Targets closer than this along the direction count as beside, not ahead.
constexpr float kMinStep = 1.0f;
// The names that mark start targets, by StartRank.
constexpr const char* kStartTargetNames[] = {"keyStartTarget", "keyFallbackStartTarget"};

// The target's box in its own space: its content, or for a bare node holding pictures, the
// box around its children.
Rect boxOf(const Node* node) {
  const Size size = node->getContentSize();
  if (size.width > 0 && size.height > 0) return Rect(Vec2(), size);
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const Node* child : node->getChildren()) {
    if (child->getTag() == MenuNavigator::kHighlightTag) continue;
    const Rect box = child->getBoundingBox();
    minX = first ? box.minX() : std::min(minX, box.minX());
    minY = first ? box.minY() : std::min(minY, box.minY());
    maxX = first ? box.maxX() : std::max(maxX, box.maxX());
    maxY = first ? box.maxY() : std::max(maxY, box.maxY());
    first = false;
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 centreOf(const Node* node) {
  const Rect box = boxOf(node);
  return node->convertToWorldSpace(Vec2(box.midX(), box.midY()));
}

bool isInWindow(Vec2 point) {
  const Size window = Director::getInstance()->getWinSize();
  return point.x >= 0 && point.y >= 0 && point.x <= window.width && point.y <= window.height;
}

bool isMenuReachable(const Node* node) {
  const auto* menu = dynamic_cast<const Menu*>(node);
  return menu && menu->isEnabled() && menu->isRunning() && !menu->isPaused();
}

// The nearest of the targets in the direction from the point; null when none lies that way.
Node* nextTarget(const std::vector<Node*>& targets, Vec2 from, Vec2 towards) {
  Node* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Node* target : targets) {
    const Vec2 offset = centreOf(target) - from;
    const float along = offset.dot(towards);
    const float across = std::fabs(offset.cross(towards));
    if (along < kMinStep || across > along) continue;
    const float score = along + kAcrossWeight * across;
    if (score < bestScore) {
      bestScore = score;
      best = target;
    }
  }
  return best;
}

// The first of the targets marked as a start target of the rank; null when there is none.
Node* startTarget(const std::vector<Node*>& targets, MenuNavigator::StartRank rank) {
  const auto start =
      toolchain::ranges::find(targets, kStartTargetNames[static_cast<int>(rank)], &Node::getName);
  return start == targets.end() ? nullptr : *start;
}

// The target nearest the point; null when there is none.
Node* nearestTarget(const std::vector<Node*>& targets, Vec2 point) {
  const auto nearest = toolchain::ranges::min_element(
      targets, {}, [point](const Node* target) { return centreOf(target).distance(point); });
  return nearest == targets.end() ? nullptr : *nearest;
}

// The target nearest the centre of the window: where a first arrow press starts.
Node* centralTarget(const std::vector<Node*>& targets) {
  const Size window = Director::getInstance()->getWinSize();
  return nearestTarget(targets, Vec2(window.width / 2, window.height / 2));
}

}  // namespace

MenuNavigator::MenuNavigator(EventDispatcher& dispatcher, int fixedPriority,
                             TapTargetTest isTapTarget)
    : dispatcher_(dispatcher),
      isTapTarget_(std::move(isTapTarget)),
      listener_(EventListenerKeyboard::create()) {
  listener_->onKeyPressed = [this](KeyCode key, Event* event) {
    if (!accepts(static_cast<const EventKeyboard&>(*event)) || press(key)) event->stopPropagation();
  };
  listener_->onKeyReleased = [this](KeyCode, Event* event) {
    if (!accepts(static_cast<const EventKeyboard&>(*event))) event->stopPropagation();
  };
  dispatcher_.addEventListenerWithFixedPriority(listener_.get(), fixedPriority);
}

void MenuNavigator::markStartTarget(Node& node, StartRank rank) {
  node.setName(kStartTargetNames[static_cast<int>(rank)]);
}

MenuNavigator::~MenuNavigator() {
  highlight(nullptr);
  dispatcher_.removeEventListener(listener_.get());
}

void MenuNavigator::collect(Node* node, std::vector<Node*>& targets) const {
  if (!node->isVisible()) return;
  const bool menuReachable = isMenuReachable(node);
  for (Node* child : node->getChildren()) {
    const auto* item = dynamic_cast<const MenuItem*>(child);
    const bool target =
        item ? menuReachable && item->isVisible() && item->isEnabled()
             : isTapTarget_ && child->isVisible() && child->isRunning() && isTapTarget_(*child);
    if (target && isInWindow(centreOf(child))) targets.push_back(child);
    collect(child, targets);
  }
}

Node* MenuNavigator::front(Scene& scene) const {
  const std::vector<Node*>& layers = scene.getChildren();
  const auto panel = std::find_if(layers.rbegin(), layers.rend(), [this](const Node* layer) {
    return layer->isVisible() && dispatcher_.hasSwallowingTouchListener(layer);
  });
  return panel == layers.rend() ? &scene : *panel;
}

bool MenuNavigator::accepts(const EventKeyboard& event) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return true;
  Node* shown = front(*scene);
  // The dispatcher has already counted this event; the guard wants the keys down before it.
  std::set<DeviceKey> downBefore = dispatcher_.getKeysDown();
  if (!event.isPressed()) {
    downBefore.insert(event.getDeviceKey());
  } else if (!event.isRepeat()) {
    downBefore.erase(event.getDeviceKey());
  }
  guard_.noteFront(shown, downBefore);
  if (!guard_.accepts(event)) return false;
  const auto* refusing = dynamic_cast<const RefusesKeys*>(shown);
  return !(event.isPressed() && refusing &&
           refusing->refusesKey(event.getKeyCode(), event.getDevice()));
}

std::vector<Node*> MenuNavigator::reachableTargets(Scene& scene) const {
  const std::vector<Node*>& layers = scene.getChildren();
  // From the top-most layer down, stopping under a modal panel; then back into draw order.
  std::vector<std::vector<Node*>> byLayer;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    byLayer.emplace_back();
    if ((*layer)->isVisible() && isTapTarget_ && isTapTarget_(**layer)) {
      byLayer.back().push_back(*layer);
    }
    collect(*layer, byLayer.back());
    if ((*layer)->isVisible() && dispatcher_.hasSwallowingTouchListener(*layer)) break;
  }
  std::vector<Node*> targets;
  for (auto layer = byLayer.rbegin(); layer != byLayer.rend(); ++layer) {
    targets.insert(targets.end(), layer->begin(), layer->end());
  }
  return targets;
}

Node* MenuNavigator::highlighted() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!highlighted_ || !scene) return nullptr;
  return highlightedAmong(reachableTargets(*scene));
}

Node* MenuNavigator::highlightedAmong(const std::vector<Node*>& targets) {
  if (!highlighted_) return nullptr;
  if (toolchain::ranges::find(targets, highlighted_.get()) != targets.end())
    return highlighted_.get();
  highlight(nullptr);
  return nullptr;
}

void MenuNavigator::update() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  guard_.noteFront(front(*scene), dispatcher_.getKeysDown());
  const std::vector<Node*> targets = reachableTargets(*scene);
  const RefPtr<Node> previous = highlighted_;
  if (highlightedAmong(targets)) return;
  Node* next = startTarget(targets, StartRank::Main);
  // A highlighted target that has scrolled out of the window (a page turned) hands the
  // highlight to the one of its siblings nearest to where it went.
  if (!next && previous && previous->isRunning() && !isInWindow(centreOf(previous.get()))) {
    std::vector<Node*> siblings;
    toolchain::ranges::copy_if(
        targets, std::back_inserter(siblings),
        [&previous](const Node* target) { return target->getParent() == previous->getParent(); });
    next = nearestTarget(siblings, centreOf(previous.get()));
  }
  if (!next) next = startTarget(targets, StartRank::Fallback);
  if (next) highlight(next);
}

bool MenuNavigator::press(KeyCode key) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return false;
  const std::vector<Node*> targets = reachableTargets(*scene);
  Node* current = highlightedAmong(targets);
  if (toolchain::ranges::find(kActivateKeys, key) != std::end(kActivateKeys)) {
    // A lone target (a panel that takes a tap anywhere) needs no highlight first.
    if (!current && targets.size() == 1 && !dynamic_cast<MenuItem*>(targets.front())) {
      current = targets.front();
    }
    if (!current) return false;
    activate(current);
    return true;
  }
  const auto direction = toolchain::ranges::find(kDirections, key, &Direction::key);
  if (direction == std::end(kDirections)) return false;
  Node* next =
      current ? nextTarget(targets, centreOf(current), direction->towards) : centralTarget(targets);
  // Nothing that way: the key goes on to the screen (a grid turns its page).
  if (!next) return false;
  highlight(next);
  return true;
}

void MenuNavigator::activate(Node* target) {
  const RefPtr<Node> keep(target);
  if (auto* item = dynamic_cast<MenuItem*>(target)) {
    item->activate();
    return;
  }
  const Vec2 at = centreOf(target);
  dispatcher_.touchBegan(kTapTouchId, at);
  dispatcher_.touchEnded(kTapTouchId, at);
}

void MenuNavigator::highlight(Node* target) {
  highlighted_ = target;
  glow_.showOn(target, target ? boxOf(target) : Rect());
}

}  // namespace ov
