// The singleton slot holds one reference and the scene one more. The slot is cleared whenever
// the bubble leaves the stage, so it never points to a bubble outside the running scene; a
// bubble that is not the singleton any more only takes itself away.
#include "lib/hint/Hint.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"

namespace {

ov::RefPtr<Hint>& instanceSlot() {
  static ov::RefPtr<Hint> instance;
  return instance;
}

}  // namespace

Hint* Hint::getInstance() {
  ov::RefPtr<Hint>& slot = instanceSlot();
  if (!slot) {
    Hint* bubble = ov::create<Hint>();
    if (!bubble) return nullptr;
    ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
    // With no scene to show in, the caller gets a bubble of its own that the autorelease pool
    // takes away; kept in the slot, it would swallow every later hint without showing any.
    if (scene == nullptr) return bubble;
    slot = bubble;
    scene->addChild(bubble, kZOrder);
  }
  return slot.get();
}

void Hint::releaseInstance() {
  instanceSlot().reset();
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
  if (instanceSlot() == this) instanceSlot().reset();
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
  if (instanceSlot() == this) instanceSlot().reset();
}
