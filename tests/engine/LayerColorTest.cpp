// Colour layers draw one plain quad over their content box in the node's colour and opacity.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/LayerColor.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "support/ServiceReset.h"

namespace {

// Checks the size a LayerColor takes and the quad it draws. QuadRecorder keeps the last quad and
// texture handed to drawQuad, then passes the call on to NullRenderer. A test draws a layer into
// it between beginFrame and endFrame and reads the kept values.
struct QuadRecorder : ov::NullRenderer {
  void drawQuad(const ov::Texture* texture, ov::BlendMode blend,
                const ov::Vertex (&quad)[4]) override {
    std::copy(std::begin(quad), std::end(quad), last);
    lastTexture = texture;
    NullRenderer::drawQuad(texture, blend, quad);
  }
  ov::Vertex last[4];
  // Starts neither null nor a real texture, so the null a test expects can only come from a draw
  // call. It is compared, never dereferenced.
  const ov::Texture* lastTexture = reinterpret_cast<const ov::Texture*>(1);
};

class LayerColorTest : public ::testing::Test {
 protected:
  void TearDown() override { ovtest::resetServices(); }
};

TEST_F(LayerColorTest, FillsTheDesignAreaOrTheGivenSize) {
  ov::RefPtr<ov::LayerColor> full = ov::LayerColor::create({10, 20, 30, 255});
  ov::RefPtr<ov::LayerColor> strip = ov::LayerColor::create({10, 20, 30, 255}, 300, 40);
  EXPECT_EQ(full->getContentSize(), ov::Director::getInstance()->getWinSize());
  EXPECT_EQ(strip->getContentSize(), ov::Size(300, 40));
}

TEST_F(LayerColorTest, DrawsAPlainQuadInItsColourAndCascadedOpacity) {
  ov::RefPtr<ov::Node> parent = ov::Node::create();
  ov::LayerColor* layer = ov::LayerColor::create({200, 100, 50, 128}, 300, 40);
  parent->addChild(layer);
  parent->setOpacity(128);
  QuadRecorder renderer;
  renderer.beginFrame({});
  layer->draw(renderer, ov::AffineTransform::translation(10, 20));
  renderer.endFrame();
  EXPECT_EQ(renderer.lastTexture, nullptr);
  EXPECT_EQ(renderer.last[0].position, ov::Vec2(10, 20));
  // The corner opposite vertex 0: 10 + 300 and 20 + 40.
  EXPECT_EQ(renderer.last[3].position, ov::Vec2(310, 60));
  // The parent's opacity scales the layer's own, 128 * 128 / 255 = 64.25, kept as 64; the colour
  // itself stays as given.
  EXPECT_EQ(renderer.last[0].color, (ov::Color4B{200, 100, 50, 64}));
}

}  // namespace
