// The hint bubble: a later text takes over the bubble and its time, and the bubble always shows
// in the scene that is running, even after the one it was in has gone.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "lib/hint/Hint.h"
#include "support/DataFixture.h"

namespace {

using HintTest = ovtest::DataFixture;

TEST_F(HintTest, SecondTextReplacesTheFirstAndTheBubbleGoesOneSecondAfterIt) {
  ov::Scene* scene = runEmptyScene();
  Hint::getInstance()->setHint("first", 1.0f);
  steps(18);  // 0.3 s
  Hint* bubble = Hint::getInstance();
  bubble->setHint("second", 1.0f);
  EXPECT_EQ(bubble->getText(), "second");
  steps(59);
  EXPECT_EQ(bubble->getParent(), scene) << "the first text's removal was not cancelled";
  steps(1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(HintTest, AHintAskedForBeforeAnySceneRunsDoesNotKeepLaterHintsFromShowing) {
  Hint* early = Hint::getInstance();
  ASSERT_NE(early, nullptr);
  early->setHint("too early", 1.0f);
  EXPECT_EQ(early->getParent(), nullptr);
  ov::Scene* scene = runEmptyScene();
  Hint* shown = Hint::getInstance();
  EXPECT_EQ(shown->getParent(), scene);
}

TEST_F(HintTest, ShowsOverTheRunningSceneAboveItsContent) {
  ov::Scene* scene = runEmptyScene();
  Hint* bubble = Hint::getInstance();
  EXPECT_EQ(bubble->getParent(), scene);
  EXPECT_EQ(bubble->getLocalZOrder(), Hint::kZOrder);
  EXPECT_EQ(Hint::getInstance(), bubble);
}

TEST_F(HintTest, AfterTheBubbleHasGoneTheNextOneIsNewInTheCurrentScene) {
  ov::Scene* scene = runEmptyScene();
  ov::RefPtr<Hint> first(Hint::getInstance());
  first->setHint("gone soon", 1.0f);
  steps(61);
  ASSERT_EQ(first->getParent(), nullptr);
  Hint* second = Hint::getInstance();
  EXPECT_NE(second, first.get());
  EXPECT_EQ(second->getParent(), scene);
}

TEST_F(HintTest, ABubbleWhoseSceneIsReplacedGoesWithItAndTheNextShowsInTheNewScene) {
  runEmptyScene();
  ov::RefPtr<Hint> old(Hint::getInstance());
  old->setHint("leaving", 1.0f);
  ov::Scene* next = ov::Scene::create();
  ov::Director::getInstance()->replaceScene(next);
  steps(1);
  ov::RefPtr<Hint> fresh(Hint::getInstance());
  EXPECT_NE(fresh.get(), old.get());
  EXPECT_EQ(fresh->getParent(), next);
  fresh->setHint("here", 1.0f);
  steps(30);
  EXPECT_EQ(fresh->getParent(), next);
  steps(30);
  EXPECT_EQ(fresh->getParent(), nullptr);
}

TEST_F(HintTest, ABubbleLeftUnderAPushedSceneNeverEndsTheCurrentOne) {
  ov::Scene* menu = runEmptyScene();
  ov::RefPtr<Hint> under(Hint::getInstance());
  under->setHint("under", 1.0f);
  steps(30);
  ov::Scene* store = ov::Scene::create();
  ov::Director::getInstance()->pushScene(store);
  steps(1);
  Hint* over = Hint::getInstance();
  ASSERT_NE(over, under.get());
  EXPECT_EQ(over->getParent(), store);
  over->setHint("over", 2.0f);
  ov::Director::getInstance()->popScene();
  steps(1);
  // The store's bubble went with it; a new hint shows on the menu beside the old bubble.
  ov::RefPtr<Hint> current(Hint::getInstance());
  EXPECT_EQ(current->getParent(), menu);
  current->setHint("current", 2.0f);
  steps(40);  // uncovered, the old bubble finishes its time and takes itself away
  EXPECT_EQ(under->getParent(), nullptr);
  EXPECT_EQ(Hint::getInstance(), current.get());
  EXPECT_EQ(current->getParent(), menu);
}

}  // namespace
