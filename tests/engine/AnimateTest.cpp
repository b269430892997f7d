// Frame animations: each frame shown from the step that reaches it, looping, restoring the
// original frame, and reverse.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/action/Animate.h"
#include "engine/action/FrameTarget.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace {

using ovtest::EngineTest;

// Remembers every frame it was asked to show.
class Flipbook : public ov::Node, public ov::FrameTarget {
 public:
  void setDisplayFrame(ov::SpriteFrame* frame) override {
    shown = frame;
    history.push_back(frame);
  }
  ov::SpriteFrame* getDisplayFrame() const override { return shown.get(); }
  ov::RefPtr<ov::SpriteFrame> shown;
  std::vector<ov::SpriteFrame*> history;
};

class AnimateTest : public EngineTest {
 protected:
  void SetUp() override {
    ov::Scene* scene = runScene();
    book_ = ov::create<Flipbook>();
    scene->addChild(book_);
    for (int i = 0; i < 4; ++i) {
      frames_.emplace_back(ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(4, 4)));
    }
  }

  // The first three frames, a tenth of a second each.
  ov::Animation* threeFrames(unsigned loops) {
    return ov::Animation::create({frames_[0].get(), frames_[1].get(), frames_[2].get()}, 0.1f,
                                 loops);
  }

  Flipbook* book_ = nullptr;
  std::vector<ov::RefPtr<ov::SpriteFrame>> frames_;
};

TEST_F(AnimateTest, ShowsEachFrameFromTheStepThatReachesItAndLoops) {
  book_->runAction(ov::Animate::create(threeFrames(2)));
  steps(1);
  EXPECT_EQ(book_->shown, frames_[0]);
  steps(5);  // 0.1 s
  EXPECT_EQ(book_->shown, frames_[1]);
  steps(12);  // 0.3 s: the second loop starts over
  EXPECT_EQ(book_->shown, frames_[0]);
  steps(18);  // 0.6 s: the end
  EXPECT_EQ(book_->shown, frames_[2]);
  EXPECT_EQ(book_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(book_->history.size(), 6u);  // every frame once per loop, no repeats
}

TEST_F(AnimateTest, PutsTheEarlierFrameBackWhenTheAnimationAsks) {
  book_->setDisplayFrame(frames_[3].get());
  ov::Animation* animation = threeFrames(1);
  animation->setRestoreOriginalFrame(true);
  book_->runAction(ov::Animate::create(animation));
  steps(17);
  EXPECT_EQ(book_->shown, frames_[2]);
  steps(1);
  EXPECT_EQ(book_->shown, frames_[3]);
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
  book_->runAction(ov::Animate::create(threeFrames(1))->reverse());
  steps(18);
  EXPECT_EQ(book_->history,
            (std::vector<ov::SpriteFrame*>{frames_[2].get(), frames_[1].get(), frames_[0].get()}));
}

}  // namespace
