// Reference counting: the autorelease pool, RefPtr's one reference, and two-phase create().
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

// Checks when a reference-counted object is destroyed, using a probe whose destructor adds one to
// a counter owned by the test. The tests let go of the object by different routes, a pool drain,
// release(), the end of a RefPtr or a failed create, and read the counter around it. The pool is
// one shared instance, so a test that puts an object there also drains it while the counter on its
// stack still exists.
class Probe : public ov::Ref {
 public:
  explicit Probe(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Probe() override {
    if (destroyed_) ++*destroyed_;
  }
  bool init(bool succeed, int* destroyed) {
    // Stored before the result is returned, so a probe whose init fails still counts its
    // destruction.
    destroyed_ = destroyed;
    return succeed;
  }

 private:
  int* destroyed_;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed);
  probe->autorelease();
  EXPECT_TRUE(ov::AutoreleasePool::getInstance()->contains(probe));
  EXPECT_EQ(destroyed, 0);
  ov::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RetainedObjectSurvivesTheDrainAndDiesOnLastRelease) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed);
  probe->autorelease();
  probe->retain();
  ov::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(probe->getReferenceCount(), 1u);
  probe->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RefPtrHoldsOneReferenceThroughCopiesAndMoves) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed);
  {
    ov::RefPtr<Probe> a(probe);
    probe->release();  // the holder now owns the only reference
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    ov::RefPtr<Probe> b = a;
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    ov::RefPtr<Probe> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    c.reset(probe);  // resetting to the same object keeps it alive
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    c = nullptr;
    EXPECT_EQ(probe->getReferenceCount(), 1u);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, CreateAutoreleasesOnSuccessAndDeletesOnFailedInit) {
  int destroyed = 0;
  Probe* made = ov::create<Probe>(true, &destroyed);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(ov::AutoreleasePool::getInstance()->contains(made));
  EXPECT_EQ(ov::create<Probe>(false, &destroyed), nullptr);
  // This 1 is the failed probe alone; the first one is still in the pool until the drain below
  // makes it 2.
  EXPECT_EQ(destroyed, 1);
  ov::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
