// A progress timer: shows part of a sprite by percentage, as a bar or as a pie. The progress
// actions drive it through ProgressTarget.
//
// Bar: at a = percentage / 100, along each axis with change rate 1 the shown span has length a
// centred on the midpoint and pushed inside [0, 1] (midpoint 0 shows [0, a], 1 shows [1 - a, 1]);
// with rate 0 the whole axis shows; rates between mix the two ((1 - r) + a r long).
// Radial: a clockwise pie about the midpoint from 12 o'clock, of a x 360 degrees.
// Fractions are of the sprite's content box (its untrimmed source size); a trimmed frame's
// picture is cut to that shape, with texture coordinates taken from the frame's place in its
// sheet. Anchor (0.5, 0.5); content size = the sprite's.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/action/ProgressTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace ov {

// A convex polygon of a few corners, kept in place: the shapes of a timer have at most four, and
// cutting one to a rectangle adds at most one per side. Drawing makes several every frame, so
// none of them allocates.
struct ConvexPolygon {
  static constexpr std::size_t kCapacity = 8;
  std::array<Vec2, kCapacity> corners{};
  std::size_t size = 0;

  ConvexPolygon() = default;
  ConvexPolygon(std::initializer_list<Vec2> list) {
    for (Vec2 corner : list) add(corner);
  }
  void add(Vec2 corner) {
    if (size < kCapacity) corners[size++] = corner;
  }
};

class ProgressTimer : public Node, public ProgressTarget {
 public:
  enum class Type { Radial, Bar };

  // The timer holds the sprite (not as a child). Radial, midpoint (0.5, 0.5), bar change rate
  // (1, 1) and percentage 0, so nothing shows until a percentage is set. A null sprite draws
  // nothing.
  static ProgressTimer* create(Sprite* sprite);

  // Public for ov::create; use the factory above.
  ProgressTimer();
  bool init(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Each coordinate clamped to [0, 1].
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  // Each coordinate clamped to [0, 1].
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }

  // ProgressTarget: clamped to [0, 100].
  void setPercentage(float percentage) override;
  float getPercentage() const override { return percentage_; }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  // Appends the polygon (content-space points, convex, in order) cut to the sprite's picture.
  void addClippedPolygon(const ConvexPolygon& polygon);
  void buildBar();
  void buildRadial();

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1.0f, 1.0f};
  float percentage_ = 0.0f;

  // Rebuilt at every draw from the sprite's current frame.
  std::vector<Vec2> points_;
  std::vector<int> indices_;
  std::vector<Vertex> vertices_;
  std::vector<std::pair<float, Vec2>> rim_;  // the pie's rim: clockwise angle and point
};

}  // namespace ov
