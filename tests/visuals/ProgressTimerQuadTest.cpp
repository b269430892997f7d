// A progress timer whose shown part is one four-cornered piece reaches the renderer as a quad,
// which the software renderer copies as a rectangle; a pie cut below 100% stays triangles.
#include <gtest/gtest.h>

#include "VisualsTestSupport.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Draws one timer per case and checks both the recorder's quad count and the geometry of the
// batch. The area is summed from the triangles, so a shape sent as a quad must still cover what
// its percentage calls for. The indices are read as triangles in either case.
class ProgressTimerQuadTest : public ovtest::VisualsTest {};

TEST_F(ProgressTimerQuadTest, OneFourCorneredPieceIsOneQuadCoveringTheSameArea) {
  using Type = ov::ProgressTimer::Type;
  struct Case {
    Type type;
    ov::Vec2 midpoint, rate;
    float percentage;
    int quads;
    float area;  // of the 100 x 50 picture
  };
  // In the third case both axes shrink by half, giving 50 x 25. The pie at 25% also outlines a 50
  // x 25 rectangle, yet it is expected to count no quad.
  const Case cases[] = {
      {Type::Bar, {0, 0}, {1, 0}, 37, 1, 37 * 50},
      {Type::Bar, {1, 1}, {0, 1}, 60, 1, 100 * 30},
      {Type::Bar, {0.5f, 0.5f}, {1, 1}, 50, 1, 50 * 25},
      {Type::Bar, {0, 0}, {1, 0}, 100, 1, 100 * 50},
      {Type::Radial, {0.5f, 0.5f}, {1, 1}, 100, 1, 100 * 50},
      {Type::Radial, {0.5f, 0.5f}, {1, 1}, 25, 0, 100 * 50 / 4},
      {Type::Radial, {0.5f, 0.5f}, {1, 1}, 50, 0, 100 * 50 / 2},
  };
  ov::Scene* scene = runScene();
  for (const Case& c : cases) {
    scene->removeAllChildren();
    ov::ProgressTimer* timer =
        ov::ProgressTimer::create(ov::Sprite::createWithTexture(ov::Texture::createEmpty(100, 50)));
    timer->setAnchorPoint({0, 0});
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percentage);
    scene->addChild(timer);
    const auto& batches = drawFrame();
    // A failure here leaves the test at once, because the code below reads batches[0].
    ASSERT_EQ(batches.size(), 1u) << c.percentage;
    EXPECT_EQ(recorder.lastFrameStats().quads, c.quads) << c.percentage;
    float area = 0;
    const auto& v = batches[0].vertices;
    const auto& i = batches[0].indices;
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
      const ov::Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, d = v[i[k + 2]].position;
      // The cross product of two sides is twice the signed area. Requiring it to be positive fixes
      // the winding and keeps triangles from cancelling each other in the sum.
      const float twice = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
      EXPECT_GT(twice, 0.0f) << "triangles turn counter-clockwise, " << c.percentage;
      area += 0.5f * twice;
    }
    EXPECT_NEAR(area, c.area, 1e-2f) << c.percentage;
  }
}

}  // namespace
