// Menus driven by arrows and Enter: the highlight starts in the middle, steps to the nearest
// target in a direction, never reaches under a modal panel or to hidden, disabled or off-screen
// items, and Enter activates the highlighted item or taps a tap target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuNavigator.h"
#include "support/TouchInput.h"

namespace {

using ov::KeyCode;

// Builds small scenes of menus, drives a MenuNavigator over them with keys and checks two results:
// the node it reports as highlighted and the names that activated items leave in a shared list.
// Each test runs a frame after building its scene and before asking the navigator for anything.
// Keys go through the dispatcher, or straight to press where the test wants to know whether the
// key was used.
class MenuNavigatorTest : public ovtest::EngineTest {
 protected:
  // A menu of named items at world points (the menu at the origin).
  ov::Menu* addMenu(ov::Node* parent, std::vector<std::pair<std::string, ov::Vec2>> items) {
    ov::Menu* menu = ov::Menu::create();
    menu->setPosition(0, 0);
    for (const auto& [name, at] : items) {
      // The callback takes its own copy of the name, because the loop variable refers into items,
      // which is gone once this method returns.
      ov::MenuItem* item =
          ov::MenuItem::create([this, name = name](ov::Ref*) { activated.push_back(name); });
      item->setName(name);
      item->setContentSize({80, 40});
      item->setPosition(at);
      menu->addChild(item);
    }
    parent->addChild(menu);
    return menu;
  }

  // No highlight reads as an empty name, so tests can compare strings without a null check.
  std::string highlightedName(ov::MenuNavigator& navigator) {
    ov::Node* node = navigator.highlighted();
    return node ? node->getName() : "";
  }

  std::vector<std::string> activated;
};

TEST_F(MenuNavigatorTest, ArrowsStepToTheNearestItemThatWayAndEnterActivatesIt) {
  ov::Scene* scene = runScene();
  // "middle" sits at the centre of the 1136x640 area, which is why the first arrow lights it
  // instead of stepping to a neighbour.
  addMenu(scene, {{"left", {300, 320}},
                  {"middle", {568, 320}},
                  {"right", {836, 320}},
                  {"below", {568, 120}},
                  {"far-right-below", {1000, 100}}});
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10);
  struct Step {
    KeyCode key;
    std::string highlighted;
  };
  // The third Right stays on "right" although "far-right-below" has a greater x: that item is 164
  // points to the right but 220 down, and is not taken as a step to the right.
  const Step steps[] = {
      {KeyCode::Right, "middle"}, {KeyCode::Right, "right"}, {KeyCode::Right, "right"},
      {KeyCode::Left, "middle"},  {KeyCode::Down, "below"},  {KeyCode::Up, "middle"},
      {KeyCode::Left, "left"},
  };
  for (const Step& step : steps) {
    ovtest::pressAndRelease(step.key);
    EXPECT_EQ(highlightedName(navigator), step.highlighted) << static_cast<int>(step.key);
  }
  ASSERT_NE(navigator.highlighted()->getChildByTag(ov::MenuNavigator::kHighlightTag), nullptr)
      << "a target without a picture glows as a rounded box";
  // The walk ended on "left"; activating it leaves the highlight in place.
  ovtest::pressAndRelease(KeyCode::Enter);
  EXPECT_EQ(activated, std::vector<std::string>{"left"});
  EXPECT_EQ(highlightedName(navigator), "left");
}

// "beneath" is visible and enabled, so only the panel shuts it off. "hidden" and "off-screen"
// stand on the panel itself and drop out through setVisible and through x 1500, beyond the 1136
// points of the area.
TEST_F(MenuNavigatorTest, NothingUnderAModalPanelNorHiddenDisabledOrOffScreenIsReached) {
  ov::Scene* scene = runScene();
  addMenu(scene, {{"beneath", {568, 320}}});
  ov::Menu* disabled = addMenu(scene, {{"disabled-menu", {568, 500}}});
  disabled->setEnabled(false);
  ov::Layer* panel = ov::Layer::create();
  scene->addChild(panel);
  // The panel is modal through this listener: it claims every touch that begins and swallows it,
  // so nothing beneath gets one.
  auto* swallow = ov::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(swallow, panel);
  addMenu(panel, {{"on-panel", {400, 200}}, {"hidden", {500, 200}}, {"off-screen", {1500, 200}}});
  // The menu just added is the panel's only child, so front() is that menu.
  panel->getChildren().front()->getChildByName("hidden")->setVisible(false);
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10);
  std::vector<std::string> reachable;
  // The list is read directly, so a target wrongly in it shows up even if no arrow would have led
  // there.
  for (ov::Node* node : navigator.reachableTargets(*scene)) reachable.push_back(node->getName());
  EXPECT_EQ(reachable, std::vector<std::string>{"on-panel"});
}

// The navigator's third argument picks nodes outside menus as targets, here the card by its name.
// As it is the only target, Enter taps it at once, without an arrow first.
TEST_F(MenuNavigatorTest, ATapTargetIsTappedAtItsCentreAndALoneOneNeedsNoHighlight) {
  ov::Scene* scene = runScene();
  ov::Layer* card = ov::Layer::create();
  card->setName("card");
  card->setContentSize({200, 100});
  card->setPosition(468, 270);
  scene->addChild(card);
  std::vector<ov::Vec2> taps;
  // The tap travels through the dispatcher as a touch, and this listener notes where it began.
  auto* listener = ov::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&taps](ov::Touch* touch, ov::Event*) {
    taps.push_back(touch->getLocation());
    return true;
  };
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10,
                              [](const ov::Node& node) { return node.getName() == "card"; });
  dispatcher()->keyPressed(KeyCode::Enter);
  ASSERT_EQ(taps.size(), 1u);
  // The card's corner plus half its size: 468 + 100 and 270 + 50.
  EXPECT_EQ(taps.front(), ov::Vec2(568, 320));
  EXPECT_EQ(navigator.highlighted(), nullptr);
}

// "other" sits in the middle but carries no mark, so the marks decide, not the position. The
// default rank wins over Fallback as long as its item can be taken.
TEST_F(MenuNavigatorTest, TheStartTargetIsHighlightedBeforeAnyKeyAndEnterActivatesIt) {
  ov::Scene* scene = runScene();
  ov::Menu* menu =
      addMenu(scene, {{"fallback", {300, 320}}, {"other", {568, 320}}, {"main", {836, 320}}});
  ov::Node* main = menu->getChildByName("main");
  ov::MenuNavigator::markStartTarget(*main);
  ov::Node* fallback = menu->getChildByName("fallback");
  ov::MenuNavigator::markStartTarget(*fallback, ov::MenuNavigator::StartRank::Fallback);
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10);
  // Called by hand in place of a running frame loop; no key has been pressed yet.
  navigator.update();
  EXPECT_EQ(navigator.highlighted(), main) << "shown from the first frame";
  dispatcher()->keyPressed(KeyCode::Enter);
  EXPECT_EQ(activated, std::vector<std::string>{"main"});

  // An arrow moves the highlight, and the next frames leave it where the player put it.
  dispatcher()->keyPressed(KeyCode::Left);
  navigator.update();
  ov::Node* other = menu->getChildByName("other");
  EXPECT_EQ(navigator.highlighted(), other);

  // When the main target cannot be taken the fallback is.
  static_cast<ov::MenuItem*>(main)->setEnabled(false);
  // The arrow left the highlight on "other", so this item has to become unusable too before update
  // looks for a start target again.
  static_cast<ov::MenuItem*>(other)->setEnabled(false);
  navigator.update();
  EXPECT_EQ(navigator.highlighted(), fallback);
}

// The glow is two sprites under the same tag, a halo that is a child of the button and a shine
// that is a child of its picture. Both use the picture's texture, which gives them its outline,
// and additive blending, which brightens what they cover.
TEST_F(MenuNavigatorTest, TheGlowTakesTheShapeOfTheTargetsPicture) {
  ov::Scene* scene = runScene();
  ov::Menu* menu = addMenu(scene, {{"button", {568, 320}}});
  ov::Node* button = menu->getChildByName("button");
  ov::Sprite* face = ov::Sprite::createWithSpriteFrame(
      ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(80, 40)));
  face->setPosition(40, 20);
  button->addChild(face);
  ov::MenuNavigator::markStartTarget(*button);
  steps(1);
  {
    // The inner block ends the navigator's life before the last two checks, which expect its
    // destructor to have removed both glow sprites: the button keeps its face alone, and the face
    // has no children.
    ov::MenuNavigator navigator(*dispatcher(), -10);
    navigator.update();
    ASSERT_EQ(navigator.highlighted(), button);
    const auto* halo =
        dynamic_cast<const ov::Sprite*>(button->getChildByTag(ov::MenuNavigator::kHighlightTag));
    const auto* shine =
        dynamic_cast<const ov::Sprite*>(face->getChildByTag(ov::MenuNavigator::kHighlightTag));
    ASSERT_NE(halo, nullptr) << "a halo of the picture's shape behind the button";
    ASSERT_NE(shine, nullptr) << "a shine over the picture";
    for (const ov::Sprite* glow : {halo, shine}) {
      EXPECT_EQ(glow->getSpriteFrame()->getTexture(), face->getTexture());
      EXPECT_EQ(glow->getBlendMode(), ov::BlendMode::Additive);
    }
    // A negative order puts the halo behind the button's face, and being larger than 80x40 it
    // shows as a rim around it.
    EXPECT_LT(halo->getLocalZOrder(), 0);
    EXPECT_GT(halo->getBoundingBox().size.width, 80.0f);
    EXPECT_GT(halo->getBoundingBox().size.height, 40.0f);
  }
  EXPECT_EQ(button->getChildrenCount(), 1u) << "the glow goes with the navigator";
  EXPECT_EQ(face->getChildrenCount(), 0u) << "the glow goes with the navigator";
}

// One Enter is held while a panel arrives. Its first press activates "screen"; the repeat must not
// activate "panel", though that is highlighted by then, or a single long press would also confirm
// whatever opens under it. Only after the release does a new press count.
TEST_F(MenuNavigatorTest, AKeyDownWhenAPanelCameOrRepeatingActivatesNothing) {
  ov::Scene* scene = runScene();
  // The start mark belongs on the item, so it is fetched as the first child of the menu that
  // addMenu returns.
  ov::Node* onScreen = addMenu(scene, {{"screen", {568, 320}}})->getChildren()[0];
  ov::MenuNavigator::markStartTarget(*onScreen);
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10);
  navigator.update();
  ASSERT_EQ(navigator.highlighted(), onScreen);
  dispatcher()->keyPressed(KeyCode::Enter);  // held down from here
  ASSERT_EQ(activated, std::vector<std::string>{"screen"});

  // A panel comes up over the screen while Enter is still down.
  ov::Layer* panel = ov::Layer::create();
  scene->addChild(panel);
  auto* swallow = ov::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(swallow, panel);
  ov::Node* onPanel = addMenu(panel, {{"panel", {568, 200}}})->getChildren()[0];
  ov::MenuNavigator::markStartTarget(*onPanel);
  // Presses and releases go into one list, so the single Enter found at the end is the last
  // release and also proves that no press got through to the panel.
  std::vector<KeyCode> panelHeard;
  auto* panelKeys = ov::EventListenerKeyboard::create();
  panelKeys->onKeyPressed = [&panelHeard](KeyCode key, ov::Event*) { panelHeard.push_back(key); };
  panelKeys->onKeyReleased = [&panelHeard](KeyCode key, ov::Event*) { panelHeard.push_back(key); };
  dispatcher()->addEventListenerWithSceneGraphPriority(panelKeys, panel);
  // The frame and the update move the highlight to the panel's start target before the key
  // repeats; otherwise the repeat would not put the new target to the test.
  steps(1);
  navigator.update();
  ASSERT_EQ(navigator.highlighted(), onPanel);

  dispatcher()->keyPressed(KeyCode::Enter);  // the key repeating
  EXPECT_EQ(activated, std::vector<std::string>{"screen"});
  dispatcher()->keyReleased(KeyCode::Enter);
  EXPECT_TRUE(panelHeard.empty()) << "the held key's release is not the panel's either";

  dispatcher()->keyPressed(KeyCode::Enter);
  dispatcher()->keyPressed(KeyCode::Enter);  // held: no second activation
  EXPECT_EQ(activated, (std::vector<std::string>{"screen", "panel"}));
  dispatcher()->keyReleased(KeyCode::Enter);
  EXPECT_EQ(panelHeard, std::vector<KeyCode>{KeyCode::Enter}) << "a release of its own";
}

// press tells whether the navigator used the key, and false leaves it to the screens. Unlike a
// lone tap target, a lone menu item does not answer Enter until it is highlighted. The first Right
// is used up by lighting "only"; the second finds no target further right and is let go.
TEST_F(MenuNavigatorTest, KeysWithoutAMeaningGoOnToTheScreens) {
  ov::Scene* scene = runScene();
  addMenu(scene, {{"only", {568, 320}}});
  steps(1);
  ov::MenuNavigator navigator(*dispatcher(), -10);
  EXPECT_FALSE(navigator.press(KeyCode::Back));
  EXPECT_FALSE(navigator.press(KeyCode::Enter));  // nothing highlighted yet
  EXPECT_TRUE(navigator.press(KeyCode::Right));
  EXPECT_FALSE(navigator.press(KeyCode::Right)) << "nothing that way: the screen may turn a page";
  EXPECT_TRUE(activated.empty());
}

}  // namespace
