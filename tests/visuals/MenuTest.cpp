// Menus: which touches they claim, the pressed face while a touch is held, activation on
// release inside only, and the toggle's index switching before its callback.
#include <gtest/gtest.h>

#include "VisualsTestSupport.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// Sends synthetic touches to a small menu and judges the result by which face is visible, how
// often the item's callback ran and how many touches got past the menu. The fixture builds a new
// scene, menu and item for each test, and the default callback counts into activations_. Touches
// go through the dispatcher under id 1, so a test ends or cancels one before it begins the next.
// Later tests hang further items in the same menu to check overlap, toggling and alignment.
constexpr ov::Vec2 kCentre{568, 320};  // the menu's origin: the window centre
constexpr ov::Vec2 kInside{600, 330};  // inside the 100 x 50 item at the origin
// The item spans x 518..618 and y 295..345 in the window, so x 700 is clear of it while the height
// matches kInside.
constexpr ov::Vec2 kOutside{700, 330};

ov::Sprite* face() {
  return ov::Sprite::createWithTexture(ov::Texture::createEmpty(100, 50));
}

class MenuTest : public ovtest::VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    scene_ = runScene();
    normal_ = face();
    pressed_ = face();
    // The callback captures the fixture, so activations_ counts across all taps of one test; a
    // test that replaces the callback no longer moves it.
    item_ = ov::MenuItemSprite::create(normal_, pressed_, [this](ov::Ref*) { ++activations_; });
    menu_ = ov::Menu::create({item_});
    scene_->addChild(menu_);
    countTouchesBehind(touchesBehind_);
  }
  // Begins and ends one touch with no move between, so the release point alone decides whether the
  // item is activated.
  void tap(ov::Vec2 down, ov::Vec2 up) {
    dispatcher()->touchBegan(1, down);
    dispatcher()->touchEnded(1, up);
  }

  ov::Scene* scene_ = nullptr;
  ov::Sprite* normal_ = nullptr;
  ov::Sprite* pressed_ = nullptr;
  ov::MenuItemSprite* item_ = nullptr;
  ov::Menu* menu_ = nullptr;
  int activations_ = 0;
  int touchesBehind_ = 0;
};

TEST_F(MenuTest, StandsAtTheWindowCentreAndItemsTakeTheirNormalFaceSize) {
  EXPECT_EQ(menu_->getPosition(), kCentre);
  EXPECT_EQ(item_->getContentSize(), ov::Size(100, 50));
  EXPECT_EQ(item_->getAnchorPoint(), ov::Vec2(0.5f, 0.5f));
  EXPECT_TRUE(normal_->isVisible());
  EXPECT_FALSE(pressed_->isVisible());
}

TEST_F(MenuTest, ClaimsAndSwallowsOnlyTouchesStartingOnAnEnabledVisibleItem) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // menu and item are handed in instead.
    void (*prepare)(ov::Menu*, ov::MenuItem*);
    ov::Vec2 down;
    bool claimed;
  };
  const Case cases[] = {
      {"enabled item", [](ov::Menu*, ov::MenuItem*) {}, kInside, true},
      {"on the item's edge", [](ov::Menu*, ov::MenuItem*) {}, {618, 345}, true},
      {"beside the item", [](ov::Menu*, ov::MenuItem*) {}, kOutside, false},
      {"disabled item", [](ov::Menu*, ov::MenuItem* i) { i->setEnabled(false); }, kInside, false},
      {"hidden item", [](ov::Menu*, ov::MenuItem* i) { i->setVisible(false); }, kInside, false},
      {"disabled menu", [](ov::Menu* m, ov::MenuItem*) { m->setEnabled(false); }, kInside, false},
      {"hidden menu", [](ov::Menu* m, ov::MenuItem*) { m->setVisible(false); }, kInside, false},
  };
  for (const Case& c : cases) {
    // The cases share one menu and one item, so the flags a previous case switched off are put
    // back before prepare runs.
    menu_->setEnabled(true);
    menu_->setVisible(true);
    item_->setEnabled(true);
    item_->setVisible(true);
    c.prepare(menu_, item_);
    touchesBehind_ = 0;
    dispatcher()->touchBegan(1, c.down);
    EXPECT_EQ(item_->isSelected(), c.claimed) << c.what;
    // Exactly one side gets the touch: a claimed one leaves the counter at 0, an unclaimed one
    // reaches the listener behind once.
    EXPECT_EQ(touchesBehind_, c.claimed ? 0 : 1) << c.what;
    // Cancelling instead of ending closes the touch without activating the item, which is why
    // activations_ can still be 0 after the loop.
    dispatcher()->touchCancelled(1, c.down);
  }
  EXPECT_EQ(activations_, 0);
}

TEST_F(MenuTest, PressedFaceShowsWhileTheTouchIsInsideAndReleaseInsideActivates) {
  dispatcher()->touchBegan(1, kInside);
  EXPECT_TRUE(pressed_->isVisible());
  EXPECT_FALSE(normal_->isVisible());
  dispatcher()->touchMoved(1, kOutside);
  EXPECT_FALSE(pressed_->isVisible());
  EXPECT_TRUE(normal_->isVisible());
  // Leaving the item does not give up the claim: the same touch can come back, show the pressed
  // face again and still activate on release.
  dispatcher()->touchMoved(1, kInside);
  EXPECT_TRUE(pressed_->isVisible());
  dispatcher()->touchEnded(1, kInside);
  EXPECT_EQ(activations_, 1);
  EXPECT_FALSE(pressed_->isVisible());
  EXPECT_TRUE(normal_->isVisible());
}

TEST_F(MenuTest, ReleaseOutsideOrCancelActivatesNothing) {
  tap(kInside, kOutside);
  dispatcher()->touchBegan(1, kInside);
  dispatcher()->touchCancelled(1, kInside);
  EXPECT_EQ(activations_, 0);
  EXPECT_FALSE(item_->isSelected());
  // An item disabled while held is not activated either.
  dispatcher()->touchBegan(1, kInside);
  item_->setEnabled(false);
  dispatcher()->touchEnded(1, kInside);
  EXPECT_EQ(activations_, 0);
}

TEST_F(MenuTest, ATouchWhoseEndWasLostWhilePausedDoesNotBlockTheNextTap) {
  dispatcher()->touchBegan(1, kInside);
  // The menu is paused between begin and end, so it still holds a touch that is already over. The
  // count of 1 shows that the lost touch activates nothing and that the following tap is accepted.
  menu_->pause();
  dispatcher()->touchEnded(1, kInside);
  menu_->resume();
  tap(kInside, kInside);
  EXPECT_EQ(activations_, 1);
}

TEST_F(MenuTest, TopMostOfOverlappingItemsTakesTheTouch) {
  int upper = 0;
  // The new item has no position set, so it lies exactly over item_; the order 1 given to addChild
  // puts it on top.
  auto* top = ov::MenuItemSprite::create(face(), nullptr, [&upper](ov::Ref*) { ++upper; });
  menu_->addChild(top, 1);
  tap(kInside, kInside);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(activations_, 0);
}

TEST_F(MenuTest, CallbackMayRemoveTheWholeMenu) {
  item_->setCallback([this](ov::Ref* sender) {
    EXPECT_EQ(sender, item_);
    // The menu leaves the scene while its own item is still delivering the callback, so the engine
    // must survive that. Afterwards the test asks the scene alone and no longer uses menu_ or
    // item_.
    menu_->removeFromParent();
  });
  tap(kInside, kInside);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledFaceOrElseTheNormalOne) {
  ov::Sprite* disabled = face();
  item_->setDisabledImage(disabled);
  item_->setEnabled(false);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal_->isVisible());
  // The item is still disabled here, so taking the image away has to bring the normal face back at
  // once, without another setEnabled call.
  item_->setDisabledImage(nullptr);
  EXPECT_TRUE(normal_->isVisible());
}

TEST_F(MenuTest, ToggleSwitchesItsIndexBeforeTheCallbackRuns) {
  std::vector<unsigned> seen;
  ov::Sprite* offFace = face();
  auto* toggle = ov::MenuItemToggle::createWithCallback(
      [&seen](ov::Ref* sender) {
        seen.push_back(static_cast<ov::MenuItemToggle*>(sender)->getSelectedIndex());
      },
      {ov::MenuItemSprite::create(face(), nullptr), ov::MenuItemSprite::create(offFace, nullptr)});
  // This puts the toggle at y 395..445 in the window, clear of item_, so the taps below can reach
  // nothing else in the menu.
  toggle->setPosition(0, 100);
  menu_->addChild(toggle);
  const ov::Vec2 onToggle = kCentre + ov::Vec2(0, 100);
  tap(onToggle, onToggle);
  EXPECT_TRUE(offFace->isVisible());
  tap(onToggle, onToggle);
  // The toggle starts at index 0. The first tap makes it 1 and the second wraps round to 0, and
  // the callback reads the new value each time.
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
  toggle->setSelectedIndex(7);  // no such face: ignored
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  toggle->setSelectedIndex(1);
  EXPECT_EQ(toggle->getSelectedItem()->getParent(), toggle);
  // Just the selected face is a child of the toggle; the other one stays out of the tree until it
  // is chosen.
  EXPECT_EQ(toggle->getChildrenCount(), 1u);
}

TEST_F(MenuTest, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
  ov::LabelBMFont* caption = ov::LabelBMFont::create("Back", "btnFont.fnt");
  auto* item = ov::MenuItemLabel::create(caption);
  // A starting scale other than 1 shows that pressing grows the item from its own scale, 0.5 to
  // 0.6, and that letting go restores 0.5 rather than 1.
  item->setScale(0.5f);
  EXPECT_EQ(item->getContentSize(), caption->getContentSize());
  item->selected();
  EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
  item->unselected();
  EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
  item->setEnabled(false);
  EXPECT_EQ(caption->getColor(), ov::MenuItemLabel::kDisabledColor);
  item->setEnabled(true);
  EXPECT_EQ(caption->getColor(), ov::Color3B::white());
}

TEST_F(MenuTest, AlignsItemsAroundItsOrigin) {
  menu_->addChild(ov::MenuItemSprite::create(face(), nullptr));
  menu_->alignItemsHorizontally(10);
  // Two widths of 100 and a gap of 10 make 210, running from -105 to 105, so the first item's
  // centre is at -105 + 50 = -55.
  EXPECT_EQ(item_->getPosition(), ov::Vec2(-55, 0));
  menu_->alignItemsVertically(10);
  // The column is 50 + 10 + 50 = 110 high and is filled from the top, so the first item's centre
  // is at 55 - 25 = 30.
  EXPECT_EQ(item_->getPosition(), ov::Vec2(0, 30));
}

}  // namespace
