// Progress timers: the shape shown for bar and radial timers at chosen percentages, texture
// coordinates of trimmed and rotated frames inside a sheet, and the progress actions driving it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "VisualsTestSupport.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/render/ProgressTimer.h"
#include "support/SheetFiles.h"

namespace {

// Captures what a timer draws as a bounding box, an area and a set of triangles, and compares
// these with values worked out by hand. A test gets a timer from addTimer(), sets its type and
// percentage, and then calls drawnShape(), which draws a frame and measures its first batch.
// Because the timer's local space is the world, vertex positions can be compared directly with
// coordinates in the picture. The action test reads the percentage itself and draws nothing.
struct Shape {
  float area = 0;
  ov::Rect bounds;
  std::vector<ov::Vertex> vertices;
  std::vector<int> indices;

  // Whether a point lies in one of the shape's triangles.
  bool covers(ov::Vec2 p) const {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const ov::Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                     c = vertices[indices[i + 2]].position;
      const float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
      // Accepting all signs positive or all negative makes the test work for either winding, and a
      // point exactly on an edge counts as covered.
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
  }
};

class ProgressTimerTest : public ovtest::VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    scene_ = runScene();
  }
  // A timer whose local space is the world: anchor and position at the origin.
  ov::ProgressTimer* addTimer(ov::Sprite* sprite) {
    // Earlier timers are removed first so that the new one supplies the first batch of the next
    // frame. A pointer from a previous call should not be used after this.
    scene_->removeAllChildren();
    ov::ProgressTimer* timer = ov::ProgressTimer::create(sprite);
    timer->setAnchorPoint({0, 0});
    scene_->addChild(timer);
    return timer;
  }
  Shape drawnShape() {
    Shape shape;
    const auto& batches = drawFrame();
    // A frame without batches gives an empty shape of area 0, which also keeps batches[0] valid
    // below.
    if (batches.empty()) return shape;
    shape.vertices = batches[0].vertices;
    shape.indices = batches[0].indices;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const ov::Vertex& v : shape.vertices) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    shape.bounds = ov::Rect(x0, y0, x1 - x0, y1 - y0);
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
      const ov::Vec2 a = shape.vertices[shape.indices[i]].position;
      const ov::Vec2 b = shape.vertices[shape.indices[i + 1]].position;
      const ov::Vec2 c = shape.vertices[shape.indices[i + 2]].position;
      // The absolute value makes the sum independent of winding, but overlapping triangles would
      // be counted twice.
      shape.area += std::fabs((b - a).cross(c - a)) * 0.5f;
    }
    return shape;
  }

  ov::Scene* scene_ = nullptr;
};

ov::Sprite* plainSprite(int width, int height) {
  return ov::Sprite::createWithTexture(ov::Texture::createEmpty(width, height));
}

// Comparing the four edges instead of origin and size makes a failure name the side that is off;
// the text identifies the table row.
void expectRectNear(const ov::Rect& actual, const ov::Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3) << what;
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3) << what;
  EXPECT_NEAR(actual.maxX(), expected.maxX(), 1e-3) << what;
  EXPECT_NEAR(actual.maxY(), expected.maxY(), 1e-3) << what;
}

TEST_F(ProgressTimerTest, BarShowsASpanOfThePercentageAroundTheMidpointPushedInside) {
  struct Case {
    ov::Vec2 midpoint, rate;
    float percentage;
    ov::Rect shown;  // of the 100 x 50 picture
  };
  // The span is centred on the midpoint and then shifted to fit. At 37% around 0.5 it is 50 - 18.5
  // = 31.5 to 68.5; around 0 it would be -18.5 to 18.5 and is pushed to 0..37. An axis with rate 0
  // stays full. In the last row the width share is 0.5 + 0.5 * 0.5 = 0.75, so 75 points starting
  // at 12.5.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 37, {0, 0, 37, 50}},  // the top bar: empties to the left
      {{0.5f, 0}, {1, 0}, 37, {31.5f, 0, 37, 50}},
      {{1, 0}, {1, 0}, 37, {63, 0, 37, 50}},
      {{0, 0}, {0, 1}, 37, {0, 0, 100, 18.5f}},
      {{0, 0.5f}, {0, 1}, 37, {0, 15.75f, 100, 18.5f}},
      {{0, 1}, {0, 1}, 37, {0, 31.5f, 100, 18.5f}},
      {{0.5f, 0.5f}, {1, 0}, 100, {0, 0, 100, 50}},
      {{1, 1}, {0, 1}, 100, {0, 0, 100, 50}},
      {{0.5f, 0.5f}, {0.5f, 0}, 50, {12.5f, 0, 75, 50}},  // half the rate: (1 - r) + a r
  };
  for (const Case& c : cases) {
    ov::ProgressTimer* timer = addTimer(plainSprite(100, 50));
    timer->setType(ov::ProgressTimer::Type::Bar);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percentage);
    const std::string what = "midpoint " + std::to_string(c.midpoint.x) + "," +
                             std::to_string(c.midpoint.y) + " rate " + std::to_string(c.rate.x) +
                             "," + std::to_string(c.rate.y) + " at " + std::to_string(c.percentage);
    const Shape shape = drawnShape();
    expectRectNear(shape.bounds, c.shown, what);
    // The box alone would also fit a shape with a hole or a missing triangle, so the area has to
    // match too.
    EXPECT_NEAR(shape.area, c.shown.size.width * c.shown.size.height, 1e-2) << what;
    for (const ov::Vertex& v : shape.vertices) {
      EXPECT_NEAR(v.texCoord.x, v.position.x / 100, 1e-5) << what;
      // Texture rows count downwards while world y goes up, hence the flip: the corner (37, 50)
      // has texture coordinates (0.37, 0).
      EXPECT_NEAR(v.texCoord.y, 1 - v.position.y / 50, 1e-5) << what;
    }
  }
}

TEST_F(ProgressTimerTest, ZeroPercentDrawsNothingOfEitherType) {
  for (auto type : {ov::ProgressTimer::Type::Bar, ov::ProgressTimer::Type::Radial}) {
    ov::ProgressTimer* timer = addTimer(plainSprite(100, 50));
    timer->setType(type);
    timer->setPercentage(0);
    // An empty list means that no batch is submitted at all, not one with zero area.
    EXPECT_TRUE(drawFrame().empty());
  }
}

TEST_F(ProgressTimerTest, RadialShowsAClockwisePieFromTwelveOClock) {
  struct Case {
    float percentage;
    float area;                                       // of the 100 x 100 picture
    std::vector<float> coveredDegrees, emptyDegrees;  // clockwise from 12 o'clock
  };
  const Case cases[] = {
      {25, 2500, {5, 45, 85}, {95, 180, 355}},
      // 133.2 degrees: the 45-degree corner slice plus most of the right half.
      {37, 3674.5f, {10, 100, 130}, {137, 200, 350}},
      {100, 10000, {1, 90, 180, 270, 359}, {}},
  };
  for (const Case& c : cases) {
    ov::ProgressTimer* timer = addTimer(plainSprite(100, 100));
    timer->setPercentage(c.percentage);
    const Shape shape = drawnShape();
    // For 37% the first quarter gives 2500. The hand then meets the right edge 50 * tan(43.2
    // degrees), about 47, below the centre, adding a triangle of about 1174. The tolerance of 2
    // absorbs the rounding in the table.
    EXPECT_NEAR(shape.area, c.area, 2.0f) << c.percentage;
    auto probe = [](float degrees) {
      const float r = degrees * 3.14159265f / 180;
      // Sine for x and cosine for y put 0 degrees at the top and turn clockwise, so 90 gives (90,
      // 50). A radius of 40 stays inside the picture at every angle.
      return ov::Vec2(50 + 40 * std::sin(r), 50 + 40 * std::cos(r));
    };
    for (float d : c.coveredDegrees)
      EXPECT_TRUE(shape.covers(probe(d))) << c.percentage << "@" << d;
    for (float d : c.emptyDegrees) EXPECT_FALSE(shape.covers(probe(d))) << c.percentage << "@" << d;
  }
}

TEST_F(ProgressTimerTest, TrimmedFramesAreCutToTheirPictureWithSheetTextureCoordinates) {
  // 40 x 20 sources trimmed to 32 x 16 at offset (2, 0): the picture covers x 6..38, y 2..18.
  ASSERT_TRUE(ovtest::writePng(scratchFile("bars.png"), 64, 64));
  ASSERT_TRUE(ovtest::writeText(
      scratchFile("bars.plist"),
      ovtest::framesFileText({{"flat.png", "{{8,16},{32,16}}", "{2,0}", false, "{40,20}"},
                              {"turned.png", "{{8,16},{32,16}}", "{2,0}", true, "{40,20}"}},
                             "bars.png")));
  ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bars.plist"));
  struct Case {
    const char* frame;
    // Half of the untrimmed width of 40 ends at x 20, and the picture's lower edge is at y 2.
    ov::Vec2 texCoordAtRightBottom;  // of the shown part's lower right corner (20, 2)
  };
  // The cut is 20 - 6 = 14 pixels into the picture. Flat, that is 8 + 14 = 22 across and 16 + 16 =
  // 32 down. Turned, the picture's x runs down the sheet, giving 16 + 14 = 30, and its lower edge
  // lies on the left at 8.
  const Case cases[] = {
      {"flat.png", {22.0f / 64, 32.0f / 64}},   // 14 of 32 pixels along the row
      {"turned.png", {8.0f / 64, 30.0f / 64}},  // stored a quarter turn round: down the column
  };
  for (const Case& c : cases) {
    ov::ProgressTimer* timer = addTimer(ov::Sprite::createWithSpriteFrameName(c.frame));
    // The content size is the untrimmed one, and the percentage is measured against it.
    EXPECT_EQ(timer->getContentSize(), ov::Size(40, 20));
    timer->setType(ov::ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(50);
    const Shape shape = drawnShape();
    expectRectNear(shape.bounds, {6, 2, 14, 16}, c.frame);
    // Without this flag, a shape with no vertex at that corner would skip the coordinate checks
    // and pass.
    bool found = false;
    for (const ov::Vertex& v : shape.vertices) {
      if (std::fabs(v.position.x - 20) < 1e-3 && std::fabs(v.position.y - 2) < 1e-3) {
        found = true;
        EXPECT_NEAR(v.texCoord.x, c.texCoordAtRightBottom.x, 1e-5) << c.frame;
        EXPECT_NEAR(v.texCoord.y, c.texCoordAtRightBottom.y, 1e-5) << c.frame;
      }
    }
    EXPECT_TRUE(found) << c.frame;
  }
}

TEST_F(ProgressTimerTest, ProgressActionsDriveThePercentage) {
  ov::ProgressTimer* timer = addTimer(plainSprite(100, 50));
  timer->runAction(ov::ProgressFromTo::create(1.0f, 100, 0));
  steps(30);
  // Thirty steps of 1/60 s are half the duration, where summed step times need a tolerance. The
  // end is compared exactly, because the action has to land on its final value.
  EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
  steps(30);
  EXPECT_EQ(timer->getPercentage(), 0);
}

}  // namespace
