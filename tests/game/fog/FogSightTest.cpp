// What the simulated player sees of a fog level against what the frame shows: fogged frames are
// drawn for real, the fog's opacity over each item is measured from the pixels (the frame with
// the fog against the same frame without it), and every item the fog plainly veils must be hidden
// from the player, every one it plainly lets through must be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameMainLayer.h"
#include "game/fog/FogLevelFixture.h"
#include "game/fog/FogVeil.h"
#include "game/items/Animal.h"
#include "game/items/ValuableThing.h"
#include "game/sim/FieldObserver.h"

namespace {

// Far enough from the threshold that the sampling of the two ways of measuring cannot part them.
constexpr float kClearlyAbove = 0.07f;
// A channel whose colour beneath is this close to the fog's tells nothing of the fog.
constexpr int kTellingContrast = 48;

// The fog's mean opacity over a window box, from a frame with the fog and the same without:
// each pixel is veiled = a x fog + (1 - a) x beneath.
float measuredCover(const SDL_Surface* veiled, const SDL_Surface* clear, const ov::Rect& box,
                    const std::array<int, 3>& fog) {
  float sum = 0.0f;
  int pixels = 0;
  for (int y = std::max(0, static_cast<int>(box.minY())); y < std::min(clear->h, static_cast<int>(box.maxY())); ++y) {
    for (int x = std::max(0, static_cast<int>(box.minX())); x < std::min(clear->w, static_cast<int>(box.maxX())); ++x) {
      const ov::Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const SDL_Color under = ovtest::pixelAt(clear, at);
      const SDL_Color over = ovtest::pixelAt(veiled, at);
      const std::array<int, 3> u{under.r, under.g, under.b}, v{over.r, over.g, over.b};
      float share = 0.0f;
      int telling = 0;
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(fog[c] - u[c]) < kTellingContrast) continue;
        share += static_cast<float>(v[c] - u[c]) / static_cast<float>(fog[c] - u[c]);
        ++telling;
      }
      if (telling == 0) continue;
      sum += std::clamp(share / static_cast<float>(telling), 0.0f, 1.0f);
      ++pixels;
    }
  }
  return pixels > 0 ? sum / static_cast<float>(pixels) : 0.0f;
}

class FogSightTest : public fogtest::FogLevelFixture {
 protected:
  struct Tally {
    int hidden = 0;       // plainly veiled, and hidden from the player
    int showThrough = 0;  // under a thin veil, and seen
  };

  // Draws the frame with and without the fog and holds the player's view against it.
  void checkFrame(GameScene& scene, const std::string& name, Tally& tally) {
    GameFogLayer* fog = scene.getFogLayer();
    const barstest::SurfacePtr veiled = frame(name + ".png");
    fog->setVisible(false);
    const barstest::SurfacePtr clear = frame(name + "_clear.png");
    fog->setVisible(true);
    ASSERT_TRUE(veiled && clear);
    const FieldView view = observer_.look(scene);
    auto seen = [&view](const ItemCatch& item) {
      return std::any_of(view.items.begin(), view.items.end(), [&item](const SeenItem& s) {
        return s.position == item.getPosition() && s.kind == item.kind;
      });
    };
    auto check = [&](const ItemCatch& item) {
      if (!item.onMap || item.removed) return;
      const ov::Sprite* picture = item.getSprite();
      const ov::Rect box =
          picture->getNodeToWorldTransform().applyToRect({{0, 0}, picture->getContentSize()});
      const float cover = measuredCover(veiled.get(), clear.get(), box, colour_);
      if (cover >= FogVeil::kHides + kClearlyAbove) {
        EXPECT_FALSE(seen(item)) << name << ": the fog hides " << cover << " of the item at "
                                 << item.getPosition().x << "," << item.getPosition().y;
        ++tally.hidden;
      } else if (cover <= FogVeil::kHides - kClearlyAbove) {
        EXPECT_TRUE(seen(item)) << name << ": the item at " << item.getPosition().x << ","
                                << item.getPosition().y << " shows through " << cover << " of fog";
        if (cover > 0.2f) ++tally.showThrough;
      }
    };
    for (const auto& valuable : scene.getMainLayer()->getValuables()) check(*valuable);
    for (const auto& animal : scene.getMainLayer()->getAnimals()) check(*animal);
  }

  FieldObserver observer_;
  std::array<int, 3> colour_{};
};

TEST_F(FogSightTest, ThePlayerSeesWhatShowsThroughTheDrawnFogAndNothingItVeils) {
  GameScene* scene = playFoggedLevel(3, 9);
  GameFogLayer* fog = scene->getFogLayer();
  ASSERT_NE(fog, nullptr);
  colour_ = fogtest::fogColour();

  // One bank's dense core right over an item, another's thin rim over a second one; the rest
  // where they drift. Then the fog drifts on, and its scale and place change under the items.
  const auto& valuables = scene->getMainLayer()->getValuables();
  ASSERT_GE(valuables.size(), 2u);
  const auto& banks = fog->getFogSprites();
  banks[0]->setPosition(valuables[0]->getPosition());
  const ov::Rect rim = banks[1]->getBoundingBox();
  banks[1]->setPosition(valuables[1]->getPosition() + ov::Vec2(0.42f * rim.size.width, 0.0f));
  Tally tally;
  checkFrame(*scene, "fog_sight_placed", tally);
  for (int moment = 0; moment < 3; ++moment) {
    seconds(4.5f);
    checkFrame(*scene, "fog_sight_" + std::to_string(moment), tally);
  }
  EXPECT_GT(tally.hidden, 0) << "some item lay under a dense core";
  EXPECT_GT(tally.showThrough, 0) << "some item showed through a thin rim";
}

}  // namespace
