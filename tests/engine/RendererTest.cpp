// Batching, clipping and frame counts, on the null renderer (the shared batching path) and on
// the SDL renderer drawing into a memory surface.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace {

// A quad covering the rectangle, in one colour.
void drawRect(ov::Renderer& renderer, const ov::Texture* texture, ov::Rect r,
              ov::BlendMode blend = ov::BlendMode::Alpha, ov::Color4B color = {}) {
  // Corners run lower left, lower right, upper left, upper right, with y pointing up. The second
  // texture coordinate runs the other way, 1 on the bottom edge and 0 on the top one, so the
  // picture stands upright.
  const ov::Vertex quad[4] = {{{r.minX(), r.minY()}, color, {0, 1}},
                              {{r.maxX(), r.minY()}, color, {1, 1}},
                              {{r.minX(), r.maxY()}, color, {0, 0}},
                              {{r.maxX(), r.maxY()}, color, {1, 0}}};
  renderer.drawQuad(texture, blend, quad);
}

class NullRendererTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the renderer and the two textures, held by their
  // RefPtrs, still exist during the reset.
  void TearDown() override { ovtest::resetServices(); }

  ov::NullRenderer renderer_;
  ov::RefPtr<ov::Texture> a_ = ov::Texture::createEmpty(8, 8);
  ov::RefPtr<ov::Texture> b_ = ov::Texture::createEmpty(8, 8);
};

// A quad joins the open batch only while both texture and blend mode match those of the quad
// before it. Batches are not merged across an interruption: a, b, a costs three draw calls
// although two textures are used. The quad count does not depend on the batching.
TEST_F(NullRendererTest, DrawCallsFollowChangesOfTextureAndBlendMode) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, ov::BlendMode>> quads;  // texture 0 = a, 1 = b
    int drawCalls;
  };
  const Case cases[] = {
      {"one texture",
       {{0, ov::BlendMode::Alpha}, {0, ov::BlendMode::Alpha}, {0, ov::BlendMode::Alpha}},
       1},
      {"texture switch", {{0, ov::BlendMode::Alpha}, {1, ov::BlendMode::Alpha}}, 2},
      {"switch and back",
       {{0, ov::BlendMode::Alpha}, {1, ov::BlendMode::Alpha}, {0, ov::BlendMode::Alpha}},
       3},
      {"blend switch", {{0, ov::BlendMode::Alpha}, {0, ov::BlendMode::Additive}}, 2},
  };
  for (const Case& c : cases) {
    // One renderer serves all cases, so the expected numbers also require the counts to start
    // again with each frame.
    renderer_.beginFrame({});
    for (const auto& [texture, blend] : c.quads) {
      drawRect(renderer_, texture == 0 ? a_.get() : b_.get(), {0, 0, 4, 4}, blend);
    }
    renderer_.endFrame();
    EXPECT_EQ(renderer_.lastFrameStats().drawCalls, c.drawCalls) << c.what;
    EXPECT_EQ(renderer_.lastFrameStats().quads, static_cast<int>(c.quads.size())) << c.what;
  }
}

TEST_F(NullRendererTest, TrianglesJoinTheBatchOfTheirTextureAndBadIndicesAreRefused) {
  const ov::Vertex fan[3] = {};
  const int good[3] = {0, 1, 2};
  // Index 3 is one past the three vertices, so the whole call is dropped. It names texture b, so
  // accepting it would open a second batch and give 2 draw calls instead of 1.
  const int bad[3] = {0, 1, 3};
  renderer_.beginFrame({});
  drawRect(renderer_, a_.get(), {0, 0, 4, 4});
  // Same texture and blend mode as the quad above, so both shapes go out in one draw call.
  renderer_.drawTriangles(a_.get(), ov::BlendMode::Alpha, fan, good);
  renderer_.drawTriangles(b_.get(), ov::BlendMode::Alpha, fan, bad);
  renderer_.endFrame();
  EXPECT_EQ(renderer_.lastFrameStats().drawCalls, 1);
}

TEST_F(NullRendererTest, NestedClipsIntersectAndPopRestoresTheOuterClip) {
  renderer_.beginFrame({});
  renderer_.pushClip({0, 0, 100, 100});
  renderer_.pushClip({50, 20, 100, 10});
  // x runs from 50 to min(100, 150) = 100 and y from 20 to min(100, 30) = 30, which leaves a clip
  // 50 wide and 10 high.
  EXPECT_EQ(renderer_.currentClip(), ov::Rect(50, 20, 50, 10));
  renderer_.popClip();
  EXPECT_EQ(renderer_.currentClip(), ov::Rect(0, 0, 100, 100));
  renderer_.popClip();
  // nullopt means that no clip is set, which is not the same as an empty rectangle, under which
  // nothing is drawn.
  EXPECT_EQ(renderer_.currentClip(), std::nullopt);
  renderer_.popClip();  // one too many is harmless
  renderer_.endFrame();
}

TEST_F(NullRendererTest, AClipChangeEndsTheBatchAndAnEmptyClipDrawsNothing) {
  renderer_.beginFrame({});
  drawRect(renderer_, a_.get(), {0, 0, 4, 4});
  renderer_.pushClip({0, 0, 10, 10});
  drawRect(renderer_, a_.get(), {0, 0, 4, 4});
  renderer_.pushClip({20, 20, 5, 5});  // no overlap with the outer clip
  drawRect(renderer_, a_.get(), {0, 0, 4, 4});
  renderer_.popClip();
  renderer_.popClip();
  renderer_.endFrame();
  // The same quad was drawn three times: without a clip, inside the 10 x 10 clip, and under an
  // empty intersection. The first two need a draw call each because the clip between them changed,
  // though texture and blend mode match. The third adds neither a draw call nor a quad.
  EXPECT_EQ(renderer_.lastFrameStats().drawCalls, 2);
  EXPECT_EQ(renderer_.lastFrameStats().quads, 2);
}

TEST_F(NullRendererTest, StatsCountTheFrameLastEnded) {
  renderer_.beginFrame({});
  drawRect(renderer_, a_.get(), {0, 0, 4, 4});
  renderer_.endFrame();
  renderer_.beginFrame({});
  // The second frame is already open, yet the stats still describe the first. Only endFrame()
  // replaces them, here with zeros because the second frame drew nothing.
  EXPECT_EQ(renderer_.lastFrameStats().quads, 1);
  renderer_.endFrame();
  EXPECT_EQ(renderer_.lastFrameStats().quads, 0);
  EXPECT_EQ(renderer_.lastFrameStats().drawCalls, 0);
}

// A backend that can keep backdrops, recording what reaches it.
class BackdropRecorder : public ov::BatchingRenderer {
 public:
  // The test sets these to zero before each frame, so a row of its table describes one frame and
  // not a running total.
  int submitted = 0, kept = 0, shown = 0, dropped = 0;

 protected:
  void startFrame(ov::Color4B) override {}
  void submit(const Batch&) override { ++submitted; }
  void applyClip(const ov::Rect*) override {}
  void finishFrame() override {}
  bool keepsBackdrops() const override { return true; }
  void keepBackdrop() override { ++kept; }
  bool showBackdrop() override {
    // Returning true reports that the picture was shown. The backdrop's own batches are then left
    // out, which is why the rows with shown = 1 expect 1 submitted batch instead of 3.
    ++shown;
    return true;
  }
  void dropBackdrop() override { ++dropped; }
};

// Frame after frame: a backdrop of two batches (its second one moving in some frames), frozen
// or not, and a batch over it. Frames after a frozen one are watched; the backdrop is kept once
// it stood still for two of them, shown from the picture while the same geometry arrives, drawn
// again when it changes, and let go when no frame freezes it any more.
TEST(BackdropTest, AStillBackdropIsKeptShownAgainAndDrawnAnewWhenItChanges) {
  struct Frame {
    const char* what;
    float backdropX;
    bool frozen;
    int submitted, kept, shown, dropped;
  };
  // The first run needs three frames before a picture is kept, since watching starts only after a
  // frozen frame: freeze, learn the geometry, find it unchanged. After the move to x = 50 two are
  // enough, because watching is already on: one frame learns the new geometry and the next matches
  // it. The frame without a freeze drops the picture, and the last row, frozen again, starts from
  // the beginning with nothing kept.
  const Frame frames[] = {
      {"first frozen frame", 0, true, 3, 0, 0, 0},
      {"second: its geometry is known from now on", 0, true, 3, 0, 0, 0},
      {"still: kept", 0, true, 3, 1, 0, 0},
      {"still: shown", 0, true, 1, 0, 1, 0},
      {"still again", 0, true, 1, 0, 1, 0},
      {"moved", 50, true, 3, 0, 0, 0},
      {"still after the move: kept anew", 50, true, 3, 1, 0, 0},
      {"shown", 50, true, 1, 0, 1, 0},
      {"no freeze: let go", 50, false, 3, 0, 0, 1},
      {"frozen again", 50, true, 3, 0, 0, 0},
  };
  BackdropRecorder renderer;
  ov::RefPtr<ov::Texture> a = ov::Texture::createEmpty(8, 8), b = ov::Texture::createEmpty(8, 8);
  for (const Frame& frame : frames) {
    renderer.submitted = renderer.kept = renderer.shown = renderer.dropped = 0;
    renderer.beginFrame({});
    drawRect(renderer, a.get(), {0, 0, 100, 100});
    drawRect(renderer, b.get(), {frame.backdropX, 0, 10, 10});
    // The place of this call in the frame sets the boundary: the two quads drawn so far are the
    // backdrop, and the additive one after it is submitted in every frame.
    if (frame.frozen) renderer.freezeBelow();
    drawRect(renderer, a.get(), {0, 0, 20, 20}, ov::BlendMode::Additive);
    renderer.endFrame();
    EXPECT_EQ(renderer.submitted, frame.submitted) << frame.what;
    EXPECT_EQ(renderer.kept, frame.kept) << frame.what;
    EXPECT_EQ(renderer.shown, frame.shown) << frame.what;
    EXPECT_EQ(renderer.dropped, frame.dropped) << frame.what;
  }
  // A plain TEST has no TearDown(), so the reset is done by hand here.
  ovtest::resetServices();
}

// The SDL renderer on a software device over a 568 x 320 surface: half the design size, so the
// exact-fit mapping halves every coordinate.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Surface, device and renderer are built in this order because each one is handed to the next.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 568, 320, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface_, nullptr);
    device_ = SDL_CreateSoftwareRenderer(surface_.get());
    ASSERT_NE(device_, nullptr);
    renderer_ = std::make_unique<ov::SdlRenderer>(device_, ov::Size(1136, 640), surface_.get());
  }
  // Undoes SetUp() in reverse. The texture device is cleared first, so copies made on the SDL
  // device are freed while it still exists; then the ov::SdlRenderer goes, then the device it
  // draws with. The surface is freed last, by its own member's destructor, because the software
  // device draws into it.
  void TearDown() override {
    ov::Texture::setDevice(nullptr);
    renderer_.reset();
    // Null when SetUp() stopped at an assertion, since GoogleTest runs TearDown() even then.
    if (device_) SDL_DestroyRenderer(device_);
  }
  // The pixel at window coordinates (origin top left).
  Uint32 pixel(int x, int y) const {
    // pitch counts the bytes of a row, padding included, so dividing by the 4 bytes of a pixel
    // gives the step from row to row. x must stay below 568 and y below 320.
    return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }

  // Written as alpha, red, green, blue to match the ARGB8888 surface, so a pixel can be compared
  // as one number.
  static constexpr Uint32 kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
  // A function pointer as deleter has to be supplied at construction; reset() in SetUp() changes
  // the surface and keeps this deleter.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, &SDL_FreeSurface};
  SDL_Renderer* device_ = nullptr;
  std::unique_ptr<ov::SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, StretchesDesignPointsOverTheOutputWithYUp) {
  renderer_->beginFrame({0, 0, 0, 255});
  drawRect(*renderer_, nullptr, {0, 0, 200, 100}, ov::BlendMode::Alpha, {255, 0, 0, 255});
  renderer_->endFrame();
  // 200 x 100 points at the lower left = 100 x 50 pixels at the bottom left.
  EXPECT_EQ(pixel(10, 315), kRed);
  // The rectangle covers pixel columns 0..99 and rows 270..319. (95, 275) is just inside its upper
  // right corner, while column 105 and row 265 are just outside.
  EXPECT_EQ(pixel(95, 275), kRed);
  EXPECT_EQ(pixel(105, 315), kBlack);
  EXPECT_EQ(pixel(10, 265), kBlack);
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 1);
}

TEST_F(SdlRendererTest, TintsAndTranslucencyApplyToRectanglesAndTriangles) {
  const ov::Color4B halfRed{255, 0, 0, 128};
  renderer_->beginFrame({0, 0, 0, 255});
  drawRect(*renderer_, nullptr, {0, 0, 568, 640}, ov::BlendMode::Alpha, halfRed);
  const ov::Vertex triangle[3] = {
      {{600, 0}, halfRed, {}}, {{1136, 0}, halfRed, {}}, {{1136, 640}, halfRed, {}}};
  const int indices[3] = {0, 1, 2};
  renderer_->drawTriangles(nullptr, ov::BlendMode::Alpha, triangle, indices);
  renderer_->endFrame();
  // (100, 160) is the point (200, 320), inside the rectangle. (560, 300) is the point (1120, 40),
  // inside the triangle, whose slanted edge is about 621 points high at x = 1120.
  const Uint32 left = pixel(100, 160), right = pixel(560, 300);
  // Red 255 at alpha 128 over black gives about 255 * 128 / 255 = 128; the tolerance of 2 leaves
  // room for rounding in the blend.
  EXPECT_NEAR(static_cast<int>((left >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(left & 0xFFFF, 0u);
  EXPECT_NEAR(static_cast<int>((right >> 16) & 0xFF), 128, 2);
}

TEST_F(SdlRendererTest, ClipsToTheIntersectionAndRestoresTheOuterClip) {
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->pushClip({0, 0, 400, 640});
  renderer_->pushClip({200, 0, 936, 640});
  drawRect(*renderer_, nullptr, {0, 0, 1136, 320}, ov::BlendMode::Alpha, {255, 0, 0, 255});
  // The first quad must be drawn under the inner clip although that clip ends here. If it were
  // still waiting and went out under the outer one, pixel (50, 250) would turn red.
  renderer_->popClip();
  drawRect(*renderer_, nullptr, {0, 320, 1136, 320}, ov::BlendMode::Alpha, {255, 0, 0, 255});
  renderer_->popClip();
  renderer_->endFrame();
  // Lower half: only x 200..400 points (100..200 pixels).
  EXPECT_EQ(pixel(50, 250), kBlack);
  EXPECT_EQ(pixel(150, 250), kRed);
  EXPECT_EQ(pixel(250, 250), kBlack);
  // Upper half: the outer clip, x 0..400 points.
  EXPECT_EQ(pixel(50, 50), kRed);
  EXPECT_EQ(pixel(250, 50), kBlack);
}

TEST_F(SdlRendererTest, TextureCoordinatesStartAtTheTopOfThePicture) {
  // An 8 x 8 picture: red on top, green below.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = y < 4 ? kRed : kGreen;
    }
  }
  ov::Texture::setDevice(device_);
  ov::RefPtr<ov::Texture> texture = ov::Texture::createWithSurface(picture.get());
  // Drained before the texture is used, so from here on the RefPtr has to keep it alive.
  ov::AutoreleasePool::getInstance()->clear();
  ASSERT_NE(texture->backendTexture(), nullptr);

  renderer_->beginFrame({0, 0, 0, 255});
  drawRect(*renderer_, texture.get(), {0, 0, 1136, 640});
  renderer_->endFrame();
  // Each row of the picture covers 40 rows of the output, so red fills rows 0..159 and green
  // 160..319. Rows 40 and 280 are far from the seam, where scaling could mix the colours.
  EXPECT_EQ(pixel(284, 40), kRed);
  EXPECT_EQ(pixel(284, 280), kGreen);

  // Flipped upside down by its texture coordinates, and then turned a little (drawn as
  // triangles): the picture follows both ways.
  const ov::Vertex flipped[4] = {{{0, 0}, {}, {0, 0}},
                                 {{1136, 0}, {}, {1, 0}},
                                 {{0, 640}, {}, {0, 1}},
                                 {{1136, 640}, {}, {1, 1}}};
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->drawQuad(texture.get(), ov::BlendMode::Alpha, flipped);
  renderer_->endFrame();
  EXPECT_EQ(pixel(284, 40), kGreen);
  EXPECT_EQ(pixel(284, 280), kRed);
  // Both long edges step by (1036, 40), so this is a parallelogram with no side along an axis, and
  // an upright rectangle copy cannot draw it.
  const ov::Vertex turned[4] = {{{100, 0}, {}, {0, 1}},
                                {{1136, 40}, {}, {1, 1}},
                                {{0, 600}, {}, {0, 0}},
                                {{1036, 640}, {}, {1, 0}}};
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->drawQuad(texture.get(), ov::BlendMode::Alpha, turned);
  renderer_->endFrame();
  EXPECT_EQ(pixel(284, 60), kRed);
  EXPECT_EQ(pixel(284, 260), kGreen);
  // This pixel is the point (4, 4), left of the edge from (100, 0) to (0, 600). Drawing the
  // bounding rectangle instead of the turned shape would cover it.
  EXPECT_EQ(pixel(2, 318), kBlack);

  // Taking the device away frees the copy; drawing then shows nothing rather than a white box.
  ov::Texture::setDevice(nullptr);
  EXPECT_EQ(texture->backendTexture(), nullptr);
  renderer_->beginFrame({0, 0, 0, 255});
  drawRect(*renderer_, texture.get(), {0, 0, 1136, 640});
  renderer_->endFrame();
  EXPECT_EQ(pixel(284, 40), kBlack);
}

TEST_F(SdlRendererTest, ScreenshotOfTheFrameIsAPngOfTheOutputSize) {
  ovtest::ScratchFolder folder;
  const std::string path = folder.path() + "shot.png";
  bool written = false;
  // The request is made before the frame it captures, and the callback has run by the time
  // endFrame() returns, so it may hold a local by reference.
  renderer_->requestScreenshot(path, [&written](bool ok) { written = ok; });
  renderer_->beginFrame({0, 0, 0, 255});
  drawRect(*renderer_, nullptr, {0, 0, 1136, 640}, ov::BlendMode::Alpha, {255, 0, 0, 255});
  renderer_->endFrame();
  ASSERT_TRUE(written);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load(path.c_str()),
                                                                &SDL_FreeSurface);
  ASSERT_NE(shot, nullptr);
  // The size is that of the output in pixels, not the 1136 x 640 design size.
  EXPECT_EQ(shot->w, 568);
  EXPECT_EQ(shot->h, 320);
}

}  // namespace
