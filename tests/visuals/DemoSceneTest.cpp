// The demo scene drawn headless to visuals_demo.png in the test build folder, for a look by eye,
// with the facts a screenshot must show checked here.
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "OffscreenFixture.h"
#include "engine/LogCapture.h"

namespace {

class DemoSceneTest : public ovtest::OffscreenFixture {};

TEST_F(DemoSceneTest, RendersEveryElementAndClipsTheScrolledContent) {
  ovtest::LogCapture log;
  ovtest::DemoLandmarks landmarks;
  director()->runWithScene(ovtest::buildVisualsDemoScene(&landmarks));
  steps(24);  // the particle burst fills out
  const auto surface = frame(std::string(OREVAULT_TEST_BINARY_DIR) + "/visuals_demo.png");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 1136);
  EXPECT_EQ(surface->h, 640);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // The content band is wider than the window; left of the view's border it is not drawn.
  const ov::Rect view = landmarks.scrollView;
  const SDL_Color inside = pixelAt(surface.get(), {view.minX() + 5, view.maxY() - 3});
  const SDL_Color beyond = pixelAt(surface.get(), {view.minX() - 20, view.maxY() - 3});
  EXPECT_EQ(inside.g, 90);
  EXPECT_NE(beyond.g, 90);
  EXPECT_LT(landmarks.scrollContentBand.minX(), view.minX() - 20);
}

}  // namespace
