// Only the release counts, as on the phones the game was made for: a held key does nothing yet.
#include "ui/BackKeyRule.h"

#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/WQExitableLayer.h"
#include "ui/WQExitableNode.h"
#include "ui/WQExitableTags.h"

namespace {

// A key release reaches the owner's callback through listen; the two quit functions look up a
// tagged child of the running scene and call its onQuit. Their result tells the caller whether a
// panel took the key, and is false without a running scene.
ov::Node* runningSceneChild(int tag) {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  return scene ? scene->getChildByTag(tag) : nullptr;
}

}  // namespace

ov::EventListenerKeyboard* BackKeyRule::listen(ov::Node* owner, std::function<void()> onBack) {
  ov::EventListenerKeyboard* listener = ov::EventListenerKeyboard::create();
  listener->onKeyReleased = [onBack = std::move(onBack)](ov::KeyCode key, ov::Event*) {
    if (key == ov::KeyCode::Back) onBack();
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, owner);
  return listener;
}

bool BackKeyRule::quitExitableLayer() {
  // A missing child and one of another type both give null here.
  auto* panel = dynamic_cast<WQExitableLayer*>(runningSceneChild(EXITABLE_LAYER_TAG));
  if (!panel) return false;
  panel->onQuit();
  return true;
}

bool BackKeyRule::quitGamePanel() {
  // WQExitableNode is no ov::Node, so only a dynamic_cast can cross from the node to that side of
  // the panel.
  auto* panel = dynamic_cast<WQExitableNode*>(runningSceneChild(GAME_PANEL_TAG));
  if (!panel) return false;
  panel->onQuit();
  return true;
}
