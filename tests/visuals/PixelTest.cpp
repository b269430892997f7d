// Rendered scenes checked by pixel facts at chosen points: clipping by a scroll view, the parts
// of bar and radial timers, tinted bitmap text, and additive particles.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ScrollView.h"

namespace {

// Draws small scenes through the offscreen device and checks the colours that come back. Each test
// fills the scene, calls frame() with a path from shot(), makes sure a surface was returned and
// then probes it at world points. The fixture clears to opaque black, so black means that nothing
// was drawn at a point, and strong plain colours make the expected channels easy to tell apart.
constexpr SDL_Color kWhite{255, 255, 255, 255};

class PixelTest : public ovtest::OffscreenFixture {
 protected:
  void SetUp() override {
    OffscreenFixture::SetUp();
    scene_ = runScene();
  }
  // The name keeps the screenshots of the different tests apart in the build directory, so one
  // does not overwrite another.
  std::string shot(const std::string& name) const {
    return std::string(OREVAULT_TEST_BINARY_DIR) + "/visuals_pixels_" + name + ".png";
  }
  static bool isBlack(SDL_Color c) { return c.r == 0 && c.g == 0 && c.b == 0; }
  static bool isWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

  ov::Scene* scene_ = nullptr;
};

TEST_F(PixelTest, ScrollViewShowsItsContentOnlyInsideItsView) {
  auto* view = ov::ScrollView::create({200, 100});
  view->setPosition(100, 100);
  view->getContainer()->addChild(ov::LayerColor::create({255, 0, 0, 255}, 1136, 640));
  // The layer now runs from (50, 50) to (1186, 690) in the world, far past the view's 100..300 by
  // 100..200. Without clipping, the outside points below would be red.
  view->setContentOffset({-50, -50});
  scene_->addChild(view);
  const auto surface = frame(shot("scroll"));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(pixelAt(surface.get(), {150, 150}).r, 255);
  EXPECT_EQ(pixelAt(surface.get(), {295, 195}).r, 255);
  // One point 10 beyond each side of the view, so a missing clip on a single edge is caught.
  for (ov::Vec2 outside :
       {ov::Vec2(90, 150), ov::Vec2(310, 150), ov::Vec2(150, 90), ov::Vec2(150, 210)}) {
    EXPECT_TRUE(isBlack(pixelAt(surface.get(), outside))) << outside.x << "," << outside.y;
  }
}

TEST_F(PixelTest, TimersDrawTheShownPartOfTheirPictureOnly) {
  auto* bar =
      ov::ProgressTimer::create(ov::Sprite::createWithTexture(solidTexture(200, 40, kWhite)));
  bar->setType(ov::ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(30);
  bar->setPosition(300, 500);  // covers x 200..400, y 480..520; shows x 200..260
  auto* pie =
      ov::ProgressTimer::create(ov::Sprite::createWithTexture(solidTexture(100, 100, kWhite)));
  // No type is set, so this relies on a new timer being radial.
  pie->setPercentage(25);
  pie->setPosition(700, 300);  // covers 650..750 x 250..350; shows the upper right quarter
  scene_->addChild(bar);
  scene_->addChild(pie);
  const auto surface = frame(shot("timers"));
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(isWhite(pixelAt(surface.get(), {230, 500})));
  // This lies within the bar's full picture but beyond the shown 60 points, so it is black because
  // of the percentage and not because of the position.
  EXPECT_TRUE(isBlack(pixelAt(surface.get(), {300, 500})));
  EXPECT_TRUE(isWhite(pixelAt(surface.get(), {730, 330})));
  // The upper left quarter would be lit if the pie turned the other way, and the lower right one
  // if it ran past 25%.
  EXPECT_TRUE(isBlack(pixelAt(surface.get(), {670, 330})));
  EXPECT_TRUE(isBlack(pixelAt(surface.get(), {730, 270})));
}

TEST_F(PixelTest, TintedBitmapTextDrawsOnlyWhereItsGlyphsAreInItsTint) {
  ov::LabelBMFont* label = ov::LabelBMFont::create("MMMM", "btnFont.fnt");
  label->setColor({0, 0, 255});
  label->setPosition(568, 320);
  scene_->addChild(label);
  const auto surface = frame(shot("text"));
  ASSERT_NE(surface, nullptr);
  // Glyphs may overhang the pen box by their outline (negative x offsets), so the ink is held
  // to the glyph quads themselves.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const auto& glyph : label->getPlacedGlyphs()) {
    const ov::Vec2 low = label->convertToWorldSpace(glyph.local.origin);
    const ov::Vec2 high = label->convertToWorldSpace({glyph.local.maxX(), glyph.local.maxY()});
    x0 = std::min(x0, low.x), y0 = std::min(y0, low.y);
    x1 = std::max(x1, high.x), y1 = std::max(y1, high.y);
  }
  // One point of slack on each side allows for rounding at the glyph edges.
  const ov::Rect box(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
  int inked = 0, wrongChannel = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const SDL_Color c = pixelAt(surface.get(), {float(x), float(y)});
      if (isBlack(c)) continue;
      EXPECT_TRUE(box.containsPoint({float(x), float(y)})) << x << "," << y;
      ++inked;
      if (c.r != 0 || c.g != 0) ++wrongChannel;
    }
  }
  // Without a minimum of ink, a label that drew nothing would pass the other checks.
  EXPECT_GT(inked, 200);
  EXPECT_EQ(wrongChannel, 0);
}

TEST_F(PixelTest, AdditiveParticlesBrightenWhatIsBehindThem) {
  scene_->addChild(ov::LayerColor::create({200, 0, 0, 255}));
  ov::ParticleSettings settings;
  settings.totalParticles = 1;
  settings.emissionRate = 100;
  settings.life = 10;
  settings.startSize = 40;
  settings.startColor = {0.0f, 0.5f, 0.0f, 1.0f};
  // Equal start and end colours keep the particle's tint independent of its age.
  settings.endColor = settings.startColor;
  auto* particles = ov::ParticleSystemQuad::create(settings);
  particles->setTexture(solidTexture(8, 8, kWhite));
  particles->setBlendMode(ov::BlendMode::Additive);
  particles->setPosition(568, 320);
  scene_->addChild(particles);
  // One step of 1/60 s at 100 particles per second is enough for a birth, and totalParticles holds
  // the count at one.
  steps(1);
  const auto surface = frame(shot("particles"));
  ASSERT_NE(surface, nullptr);
  const SDL_Color lit = pixelAt(surface.get(), {568, 320});
  EXPECT_EQ(lit.r, 200);  // added to, not covered
  // Half of 255 is 127.5, added to a green of 0 behind it; the tolerance allows either rounding.
  EXPECT_NEAR(lit.g, 128, 1);
  // The particle is 40 wide and reaches x 588, so x 620 shows the untouched layer.
  const SDL_Color beside = pixelAt(surface.get(), {620, 320});
  EXPECT_EQ(beside.r, 200);
  EXPECT_EQ(beside.g, 0);
}

}  // namespace
