// The desktop dialog panel and its buttons.
#include "host/DesktopDialog.h"

#include <algorithm>
#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RoundedPanel.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "host/DesktopOverlays.h"
#include "host/WrappedText.h"
#include "lib/text/TextCut.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kButtonSheet = "comm.plist";
constexpr const char* kButtonNormal = "btn_nor.png";
constexpr const char* kButtonPressed = "btn_dow.png";
constexpr ov::Color4B kDim{0, 0, 0, 150};
constexpr ov::RoundedPanelStyle kPanelStyle{26.0f, {28, 34, 48, 240}, {236, 196, 92, 255}, 4.0f};
constexpr float kPanelMinWidth = 560.0f;
constexpr float kPanelPadding = 40.0f;  // around the message and below the buttons
constexpr float kButtonGap = 36.0f;     // between the message and the buttons, and between buttons
constexpr float kCaptionFontSize = 30.0f;
constexpr float kButtonFallbackHeight = 64.0f;

// Size of a button as it appears on screen, used to lay out the row. The sheet has to be loaded
// before this is called, or the frame is not found and the plain size applies: a third of 560,
// about 187, by 64.
ov::Size buttonSize() {
  ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(kButtonNormal);
  if (!frame) return ov::Size(kPanelMinWidth / 3, kButtonFallbackHeight);
  const ov::Size face = ov::Sprite::createWithSpriteFrame(frame)->getContentSize();
  return ov::Size(face.width * DesktopDialog::kButtonScale,
                  face.height * DesktopDialog::kButtonScale);
}

// The face of a button: the sheet's picture when the sheet is there, a plain shape otherwise.
ov::Node* buttonFace(const char* frameName, ov::Color4B fallback) {
  if (ov::Sprite* face = ov::Sprite::createWithSpriteFrameName(frameName)) return face;
  const ov::Size size = buttonSize();
  return ov::RoundedPanel::create(size, {size.height / 2, fallback, {0, 0, 0, 0}, 0.0f});
}

}  // namespace

// Returns null when DesktopOverlays does not take the dialog; the buttons have been moved in by
// then, so the caller's actions are gone with it.
DesktopDialog* DesktopDialog::show(const std::string& message,
                                   std::vector<DesktopDialogButton> buttons) {
  DesktopDialog* dialog = create(message, std::move(buttons));
  return DesktopOverlays::show(dialog, DesktopOverlay::Dialog) ? dialog : nullptr;
}

DesktopDialog* DesktopDialog::create(const std::string& message,
                                     std::vector<DesktopDialogButton> buttons) {
  return ov::create<DesktopDialog>(message, std::move(buttons));
}

// The order matters: buttons_ and the sheet must be there before addPanel measures the row, and
// addPanel fills buttonPositions_ before addButtons reads it. The dimming layer goes in first so
// that it lies beneath the panel.
bool DesktopDialog::init(const std::string& message, std::vector<DesktopDialogButton> buttons) {
  if (!Layer::init()) return false;
  // Cut before wrapping, so the limit counts the message's own bytes and not the line breaks that
  // wrapping adds.
  message_ = TextCut::fitBytes(message, kMaxMessageBytes);
  buttons_ = std::move(buttons);
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonSheet);
  addChild(ov::LayerColor::create(kDim));
  addPanel(WrappedText::wrap(message_, kFont, kFontSize, kMessageWidth));
  addButtons();

  // Returning true claims each touch that gets this far, and swallowing keeps it from the
  // listeners after this one, so the screen beneath does not react while the dialog is up.
  swallower_ = ov::EventListenerTouchOneByOne::create();
  swallower_->setSwallowTouches(true);
  swallower_->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(swallower_.get(), this);

  // The screen beneath would take the back key for its own (the main menu asks to quit again).
  backKey_ = ov::EventListenerKeyboard::create();
  // The press is only held back and the release acts, so one stroke of the key closes one dialog.
  // Other keys pass on untouched.
  backKey_->onKeyPressed = [](ov::KeyCode key, ov::Event* event) {
    if (key == ov::KeyCode::Back) event->stopPropagation();
  };
  backKey_->onKeyReleased = [this](ov::KeyCode key, ov::Event* event) {
    if (key != ov::KeyCode::Back) return;
    event->stopPropagation();
    // Has to come last: the press it leads to can destroy the dialog, and this listener with it.
    onBackKey();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(backKey_.get(), this);
  return true;
}

// Back means the choice that does nothing: the last button without an action. With Quit (an
// action) and Cancel (none) it presses index 1. If every button has an action, the key does
// nothing and the dialog stays open.
void DesktopDialog::onBackKey() {
  for (std::size_t i = buttons_.size(); i-- > 0;) {
    if (!buttons_[i].action) {
      press(i);
      // The loop must not go on, since press may have destroyed this dialog and its buttons_.
      return;
    }
  }
}

// Sizes the panel around its contents, then places everything from the panel's bottom edge
// upwards. If no label can be made, the text counts as zero high and the buttons still get their
// places.
void DesktopDialog::addPanel(const std::string& wrappedMessage) {
  auto* label = ov::LabelTTF::create(wrappedMessage, kFont, kFontSize, ov::Size(),
                                     ov::TextHAlignment::Center);
  const ov::Size text = label ? label->getContentSize() : ov::Size();
  const ov::Size button = buttonSize();
  // Gaps lie only between buttons: two of width 200 give 400 + 36 = 436. The test for more than
  // one also keeps the unsigned subtraction from wrapping when there are no buttons.
  const float rowWidth = buttons_.size() * button.width +
                         (buttons_.size() > 1 ? (buttons_.size() - 1) * kButtonGap : 0.0f);
  // The widest of the minimum, the text and the row decides, plus padding on both sides. A 500
  // wide text over a 436 wide row still gives 560 + 80 = 640.
  const ov::Size panel(std::max({kPanelMinWidth, text.width, rowWidth}) + 2 * kPanelPadding,
                       text.height + kButtonGap + button.height + 2 * kPanelPadding);
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const ov::Vec2 centre(window.width / 2, window.height / 2);
  if (ov::Sprite* background = ov::RoundedPanel::create(panel, kPanelStyle)) {
    background->setPosition(centre);
    addChild(background);
  }
  const float panelBottom = centre.y - panel.height / 2;
  if (label) {
    label->setPosition(centre.x,
                       panelBottom + kPanelPadding + button.height + kButtonGap + text.height / 2);
    addChild(label);
  }
  const float rowY = panelBottom + kPanelPadding + button.height / 2;
  // Centre of the first button, with the row centred in the window. For a window 1024 wide and
  // that row of 436, it is 512 - 218 + 100 = 394, and the next lies at 394 + 236 = 630.
  float x = centre.x - rowWidth / 2 + button.width / 2;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttonPositions_.emplace_back(x, rowY);
    x += button.width + kButtonGap;
  }
}

void DesktopDialog::addButtons() {
  ov::Menu* menu = ov::Menu::create();
  // With the menu at the dialog's origin, buttonPositions_ holds for its items unchanged, and
  // getButtonPosition can convert the same values from the dialog's space.
  menu->setPosition(ov::Vec2(0, 0));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto* item = ov::MenuItemSprite::create(buttonFace(kButtonNormal, {70, 150, 70, 255}),
                                            buttonFace(kButtonPressed, {50, 110, 50, 255}),
                                            [this, i](ov::Ref*) { press(i); });
    item->setScale(kButtonScale);
    item->setPosition(buttonPositions_[i]);
    if (auto* caption = ov::LabelTTF::create(buttons_[i].caption, kFont, kCaptionFontSize)) {
      const ov::Size face = item->getContentSize();
      caption->setPosition(face.width / 2, face.height / 2);
      // The caption is a child of the scaled item and would be scaled with it; the inverse brings
      // it back to its own font size. With a scale of 0.5, for instance, it is set to 2.
      caption->setScale(1.0f / kButtonScale);
      item->addChild(caption);
    }
    // The keys start on the first button.
    if (i == 0) ov::MenuNavigator::markStartTarget(*item);
    menu->addChild(item);
  }
  addChild(menu);
}

std::vector<std::string> DesktopDialog::getCaptions() const {
  std::vector<std::string> captions;
  for (const DesktopDialogButton& button : buttons_) captions.push_back(button.caption);
  return captions;
}

// Places are kept in the dialog's own space and converted on each call; an index without a button
// gives the zero vector.
ov::Vec2 DesktopDialog::getButtonPosition(std::size_t index) const {
  return index < buttonPositions_.size() ? convertToWorldSpace(buttonPositions_[index])
                                         : ov::Vec2();
}

// Closes the dialog first and runs the action afterwards, so the action finds it already off the
// screen and can show another. An index out of range is ignored.
void DesktopDialog::press(std::size_t index) {
  if (index >= buttons_.size()) return;
  // Removal from the parent may drop the last reference; this one keeps the dialog alive until the
  // action has returned.
  const ov::RefPtr<DesktopDialog> keepAlive(this);
  const std::function<void()> action = buttons_[index].action;
  removeFromParent();
  if (action) action();
}
