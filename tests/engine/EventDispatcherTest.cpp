// Touch and key dispatch: listener order, claiming and swallowing, deaf or paused nodes, and
// listeners or nodes removed while a touch is being dispatched.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/input/EventDispatcher.h"

namespace {

using ovtest::EngineTest;

// Touch tests write to log_, apart from the inherited log. The listeners capture the fixture, and
// TearDown resets the services while log_ still exists.
class EventDispatcherTest : public EngineTest {
 protected:
  // The director holds the scene once it runs, so a plain pointer is enough here.
  void SetUp() override { scene_ = runScene(); }

  // A one-by-one listener that logs its name for every callback and claims when asked.
  ov::EventListenerTouchOneByOne* touchListener(const std::string& name, bool claim, bool swallow) {
    // The value returned from onTouchBegan is the claim; swallowing is a separate setting that
    // decides whether a claimed touch goes on to listeners behind. The name is captured by copy
    // because the callbacks run long after this call returns. Cancelled touches leave no entry in
    // the log.
    auto* listener = ov::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this, name, claim](ov::Touch*, ov::Event*) {
      log_.push_back(name + ".began");
      return claim;
    };
    listener->onTouchMoved = [this, name](ov::Touch*, ov::Event*) {
      log_.push_back(name + ".moved");
    };
    listener->onTouchEnded = [this, name](ov::Touch*, ov::Event*) {
      log_.push_back(name + ".ended");
    };
    return listener;
  }

  // A higher z puts the node further in front, so its listeners are offered a touch earlier.
  ov::Node* addNode(int z = 0) {
    ov::Node* node = ov::Node::create();
    scene_->addChild(node, z);
    return node;
  }

  // The same touch id is used for both halves, which is what ties the end to the listeners that
  // claimed the start.
  void tap(ov::Vec2 at = {5, 5}) {
    dispatcher()->touchBegan(1, at);
    dispatcher()->touchEnded(1, at);
  }

  ov::Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

// Nobody claims, so the one touch visits all six listeners and the log shows the full order. They
// are added in a mixed order, so the expected log cannot come from the order of adding. Fixed
// priorities run from low to high, -5 before -1, with the node listeners between the negative ones
// and +1.
TEST_F(EventDispatcherTest, OrderIsNegativeFixedThenTopMostNodeDownThenPositiveFixed) {
  ov::Node* low = addNode(0);
  ov::Node* high = addNode(5);
  ov::Node* highChild = ov::Node::create();
  high->addChild(highChild, -1);  // drawn before its parent, so below it
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed+1", false, false), 1);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("low", false, false), low);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("highChild", false, false),
                                                       highChild);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("high", false, false), high);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed-1", false, false), -1);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed-5", false, false), -5);
  dispatcher()->touchBegan(1, {0, 0});
  EXPECT_EQ(log_, (std::vector<std::string>{"fixed-5.began", "fixed-1.began", "high.began",
                                            "highChild.began", "low.began", "fixed+1.began"}));
}

// The front listener is asked first but declines, so it hears nothing more. The middle one claims
// and swallows, which keeps the touch from the back listener although that one would have claimed
// it. The move and the end then go to the middle listener alone, and the ended touch is no longer
// counted as active.
TEST_F(EventDispatcherTest, SwallowingClaimerStopsTheTouchAndOnlyClaimersHearTheRest) {
  ov::Node* back = addNode(0);
  ov::Node* middle = addNode(1);
  ov::Node* front = addNode(2);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("back", true, false), back);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("middle", true, true), middle);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("front", false, false), front);
  dispatcher()->touchBegan(1, {0, 0});
  dispatcher()->touchMoved(1, {3, 4});
  dispatcher()->touchEnded(1, {3, 4});
  EXPECT_EQ(log_, (std::vector<std::string>{"front.began", "middle.began", "middle.moved",
                                            "middle.ended"}));
  EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

// Without swallowing, a claim does not stop the touch: b is in front and hears it first, then a.
// The end is delivered in that same order.
TEST_F(EventDispatcherTest, NonSwallowingClaimersAllHearTheirTouch) {
  ov::Node* a = addNode(0);
  ov::Node* b = addNode(1);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("a", true, false), a);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("b", true, false), b);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"b.began", "a.began", "b.ended", "a.ended"}));
}

// The function gets the parent as well as the node, because a node can also be made deaf through
// its ancestor.
struct SkipCase {
  const char* name;
  std::function<void(ov::Node* node, ov::Node* parent)> makeDeaf;
};

// The last case takes the node off the stage without cleanup. The test's own reference keeps it
// alive, so being off stage is what is tried there, not being destroyed.
const SkipCase kSkipCases[] = {
    {"PausedNode", [](ov::Node* node, ov::Node*) { node->pause(); }},
    {"HiddenNode", [](ov::Node* node, ov::Node*) { node->setVisible(false); }},
    {"HiddenAncestor", [](ov::Node*, ov::Node* parent) { parent->setVisible(false); }},
    {"NodeOffStage", [](ov::Node* node, ov::Node*) { node->removeFromParentAndCleanup(false); }},
};

class EventDispatcherSkipTest : public EventDispatcherTest,
                                public ::testing::WithParamInterface<SkipCase> {};

// The deaf listener would claim and swallow the touch if it were asked, so an entry from "below"
// proves it was passed over.
TEST_P(EventDispatcherSkipTest, ListenerOfADeafNodeIsSkippedAndTheTouchGoesOn) {
  ov::Node* parent = addNode(1);
  // Keeps the node alive when a case removes it from the parent, which gives up its own hold on
  // it.
  ov::RefPtr<ov::Node> node(ov::Node::create());
  parent->addChild(node.get());
  ov::Node* below = addNode(0);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("deaf", true, true),
                                                       node.get());
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("below", true, true), below);
  // The state changes after the listeners were added, so the dispatcher has to look at it when a
  // touch arrives, not when a listener is registered.
  GetParam().makeDeaf(node.get(), parent);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"below.began", "below.ended"}));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EventDispatcherSkipTest, ::testing::ValuesIn(kSkipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The front listener declines the touch, so it would go on to the back one next. Removing that
// listener in the middle of the round must take effect at once, not from the next touch on.
TEST_F(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalledAgain) {
  ov::Node* front = addNode(1);
  ov::Node* back = addNode(0);
  auto* backListener = touchListener("back", false, false);
  auto* frontListener = ov::EventListenerTouchOneByOne::create();
  frontListener->onTouchBegan = [&](ov::Touch*, ov::Event*) {
    log_.push_back("front.began");
    dispatcher()->removeEventListener(backListener);
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front);
  dispatcher()->addEventListenerWithSceneGraphPriority(backListener, back);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"front.began"}));
}

TEST_F(EventDispatcherTest, HandlerMayRemoveItsOwnNode) {
  ov::Node* button = addNode(1);
  auto* listener = ov::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](ov::Touch*, ov::Event* event) {
    // The node was created after the last step, so the pool still holds it. It therefore outlives
    // this call even though the scene drops it.
    event->getCurrentTarget()->removeFromParent();
    // The claim is made after the node has left the stage, and the end of the touch is still not
    // delivered to it.
    return true;
  };
  listener->onTouchEnded = [&](ov::Touch*, ov::Event*) { log_.push_back("ended"); };
  button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
  tap();
  // The second tap then checks that nothing is left listening for the destroyed node.
  director()->step(ovtest::kFrame);  // the node dies with the pool
  tap();
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_TRUE(log_.empty());  // off stage before its touch ended
}

// The one-by-one listener claims and swallows touch 1 alone, by its id. Touches 2 and 3 are left
// over and reach the all-at-once listener in the order they came in.
TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheTouchesNobodySwallowed) {
  ov::Node* node = addNode(1);
  auto* oneByOne = ov::EventListenerTouchOneByOne::create();
  oneByOne->setSwallowTouches(true);
  oneByOne->onTouchBegan = [](ov::Touch* touch, ov::Event*) { return touch->getId() == 1; };
  dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne, node);
  auto* allAtOnce = ov::EventListenerTouchAllAtOnce::create();
  std::vector<int> ids;
  allAtOnce->onTouchesBegan = [&](const std::vector<ov::Touch*>& touches, ov::Event*) {
    for (ov::Touch* t : touches) ids.push_back(t->getId());
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce, addNode(0));
  const ov::TouchPoint points[] = {{1, {0, 0}}, {2, {1, 1}}, {3, {2, 2}}};
  dispatcher()->touchesBegan(points);
  EXPECT_EQ(ids, (std::vector<int>{2, 3}));
}

// Both moves overwrite the noted values, so the checks see the second one: it came from (2, 2),
// not from the start at (1, 1), and went to (5, 3).
TEST_F(EventDispatcherTest, TouchKnowsWhereItStartedAndWhereItWasLast) {
  ov::Touch* seen = nullptr;
  ov::Vec2 previous, start, location;
  auto* listener = ov::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  listener->onTouchMoved = [&](ov::Touch* touch, ov::Event*) {
    // Kept just to show that the handler ran; the positions are copied here, while the touch is
    // being delivered.
    seen = touch;
    previous = touch->getPreviousLocation();
    start = touch->getStartLocation();
    location = touch->getLocation();
  };
  dispatcher()->addEventListenerWithFixedPriority(listener, -1);
  dispatcher()->touchBegan(4, {1, 1});
  dispatcher()->touchMoved(4, {2, 2});
  dispatcher()->touchMoved(4, {5, 3});
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(previous, (ov::Vec2{2, 2}));
  EXPECT_EQ(start, (ov::Vec2{1, 1}));
  EXPECT_EQ(location, (ov::Vec2{5, 3}));
}

// Hidden nodes lose touches but keep keys, while pausing silences both. Escape goes in and the
// handler is given Back, so the dispatcher translates the key on the way.
TEST_F(EventDispatcherTest, KeysReachHiddenButNotPausedListeners) {
  ov::Node* hidden = addNode(0);
  ov::Node* paused = addNode(1);
  hidden->setVisible(false);
  paused->pause();
  std::vector<std::string> heard;
  for (auto [node, name] : {std::pair{hidden, "hidden"}, std::pair{paused, "paused"}}) {
    auto* listener = ov::EventListenerKeyboard::create();
    // The name is copied into the callback, while the list of heard names is shared by both
    // listeners.
    listener->onKeyReleased = [&heard, n = std::string(name)](ov::KeyCode key, ov::Event*) {
      if (key == ov::KeyCode::Back) heard.push_back(n);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
  dispatcher()->keyPressed(ov::KeyCode::Escape);
  dispatcher()->keyReleased(ov::KeyCode::Escape);
  EXPECT_EQ(heard, (std::vector<std::string>{"hidden"}));
}

// Removing the node from the scene is not yet its end, since the pool holds it until the step
// drains. Its destruction then takes the listener along, without a call to removeEventListener.
TEST_F(EventDispatcherTest, ListenersOfADestroyedNodeAreDropped) {
  ov::Node* node = addNode(0);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("gone", true, true), node);
  EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
  scene_->removeChild(node);
  director()->step(ovtest::kFrame);
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

}  // namespace
