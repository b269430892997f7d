// The singleton slot holds one reference and the scene one more. The slot is cleared whenever
// the bubble leaves the stage, so it never points to a bubble outside the running scene; a
// bubble that is not the singleton any more only takes itself away.
#include "lib/hint/Hint.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/base/InstanceSlot.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"

namespace {

using HintSlot = ov::InstanceSlot<Hint>;

// A new bubble with the one reference the slot keeps; null when it cannot be built.
Hint* makeBubble() {
  Hint* bubble = ov::create<Hint>();
  if (bubble) bubble->retain();
  return bubble;
}

}  // namespace

Hint* Hint::getInstance() {
  if (Hint* bubble = HintSlot::peek()) return bubble;
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  // With no scene to show in, the caller gets a bubble of its own that the autorelease pool
  // takes away; kept in the slot, it would swallow every later hint without showing any.
  if (scene == nullptr) return ov::create<Hint>();
  Hint* bubble = HintSlot::get(&makeBubble);
  if (!bubble) return nullptr;
  scene->addChild(bubble, kZOrder);
  return bubble;
}

void Hint::releaseInstance() {
  HintSlot::reset();
}

bool Hint::init() {
  if (!Node::init()) return false;
  ov::Sprite* background = ov::Sprite::createWithSpriteFrameName("hint_bg.png");
  addChild(background);
  label_ = ov::LabelBMFont::create("", "hint_font.fnt", ov::TextHAlignment::Left);
  const ov::Size picture = background->getContentSize();
  label_->setPosition(picture.width / 2, picture.height / 2);
  background->addChild(label_);
  return true;
}

void Hint::onExit() {
  // The parent still holds the bubble while it exits, so dropping the slot's hold is safe here.
  if (HintSlot::peek() == this) HintSlot::reset();
  Node::onExit();
}

void Hint::setHint(const std::string& text, float seconds) {
  stopAllActions();
  label_->setString(text);
  runAction(ov::Sequence::create(ov::Show::create(), ov::DelayTime::create(seconds),
                                 ov::CallFunc::create([this] { removeSelf(); })));
}

const std::string& Hint::getText() const {
  return label_->getString();
}

void Hint::removeSelf() {
  ov::RefPtr<Hint> keep(this);
  removeFromParentAndCleanup(true);
  if (HintSlot::peek() == this) HintSlot::reset();
}
