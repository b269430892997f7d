// The shape is built in normalised box space ([0, 1] across the content box), turned into
// convex polygons, cut to the rectangle the sprite's picture really covers (a trimmed frame
// covers less than its box) and fanned into triangles. Texture coordinates follow from the
// sprite's quad, which already knows about sheets, rotated frames and flips.
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace ov {
namespace {

enum Corner { kBottomLeft, kBottomRight, kTopLeft, kTopRight };

// One side of Sutherland-Hodgman: keeps the part of the polygon where inside(p) holds; cut
// finds the crossing point of an edge.
template <class Inside, class Cut>
ConvexPolygon clipSide(const ConvexPolygon& polygon, Inside inside, Cut cut) {
  ConvexPolygon out;
  for (std::size_t i = 0; i < polygon.size; ++i) {
    const Vec2 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.size];
    const bool aIn = inside(a), bIn = inside(b);
    if (aIn) out.add(a);
    if (aIn != bIn) out.add(cut(a, b));
  }
  return out;
}

ConvexPolygon clipToRect(ConvexPolygon polygon, const Rect& r) {
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  };
  polygon = clipSide(
      polygon, [&](Vec2 p) { return p.x >= r.minX(); }, atX(r.minX()));
  polygon = clipSide(
      polygon, [&](Vec2 p) { return p.x <= r.maxX(); }, atX(r.maxX()));
  polygon = clipSide(
      polygon, [&](Vec2 p) { return p.y >= r.minY(); }, atY(r.minY()));
  polygon = clipSide(
      polygon, [&](Vec2 p) { return p.y <= r.maxY(); }, atY(r.maxY()));
  return polygon;
}

// Where the ray from centre (inside the unit box) along direction leaves the box.
Vec2 rayExit(Vec2 centre, Vec2 direction) {
  float t = std::numeric_limits<float>::max();
  if (direction.x > 0) t = std::min(t, (1.0f - centre.x) / direction.x);
  if (direction.x < 0) t = std::min(t, -centre.x / direction.x);
  if (direction.y > 0) t = std::min(t, (1.0f - centre.y) / direction.y);
  if (direction.y < 0) t = std::min(t, -centre.y / direction.y);
  return centre + direction * t;
}

// Clockwise angle from 12 o'clock, in [0, 2 pi).
float clockAngle(Vec2 v) {
  float angle = std::atan2(v.x, v.y);
  if (angle < 0) angle += 2.0f * std::numbers::pi_v<float>;
  return angle;
}

// Length of the shown span along one axis and where it starts.
std::pair<float, float> barSpan(float alpha, float rate, float midpoint) {
  const float length = (1.0f - rate) + alpha * rate;
  const float start = std::clamp(midpoint - length * 0.5f, 0.0f, 1.0f - length);
  return {start, start + length};
}

}  // namespace

ProgressTimer::ProgressTimer() = default;

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return ov::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::buildBar() {
  const float alpha = percentage_ / 100.0f;
  const auto [x0, x1] = barSpan(alpha, barChangeRate_.x, midpoint_.x);
  const auto [y0, y1] = barSpan(alpha, barChangeRate_.y, midpoint_.y);
  const Size box = getContentSize();
  addClippedPolygon({{x0 * box.width, y0 * box.height},
                     {x1 * box.width, y0 * box.height},
                     {x1 * box.width, y1 * box.height},
                     {x0 * box.width, y1 * box.height}});
}

void ProgressTimer::buildRadial() {
  const float alpha = percentage_ / 100.0f;
  const Size box = getContentSize();
  auto toContent = [&box](Vec2 p) { return Vec2(p.x * box.width, p.y * box.height); };
  if (alpha >= 1.0f) {
    addClippedPolygon({{0, 0}, {box.width, 0}, {box.width, box.height}, {0, box.height}});
    return;
  }
  const float sweep = alpha * 2.0f * std::numbers::pi_v<float>;
  const Vec2 centre = midpoint_;
  // The rim of the pie: 12 o'clock, the box corners passed on the way, the end of the sweep.
  rim_.clear();
  rim_.emplace_back(0.0f, rayExit(centre, {0.0f, 1.0f}));
  for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    const Vec2 v = corner - centre;
    if (v.x == 0.0f && v.y == 0.0f) continue;
    const float angle = clockAngle(v);
    if (angle > 0.0f && angle < sweep) rim_.emplace_back(angle, corner);
  }
  std::sort(rim_.begin(), rim_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  rim_.emplace_back(sweep, rayExit(centre, {std::sin(sweep), std::cos(sweep)}));
  // Each slice between two rim points is a triangle and so convex; clockwise rim order is
  // reversed to keep the triangles counter-clockwise like the bar's quad.
  for (std::size_t i = 0; i + 1 < rim_.size(); ++i) {
    addClippedPolygon(
        {toContent(centre), toContent(rim_[i + 1].second), toContent(rim_[i].second)});
  }
}

void ProgressTimer::addClippedPolygon(const ConvexPolygon& shape) {
  const Vertex(&quad)[4] = sprite_->localQuad();
  const Rect picture(quad[kBottomLeft].position,
                     Size(quad[kTopRight].position.x - quad[kBottomLeft].position.x,
                          quad[kTopRight].position.y - quad[kBottomLeft].position.y));
  const ConvexPolygon polygon = clipToRect(shape, picture);
  if (polygon.size < 3) return;
  const int first = static_cast<int>(points_.size());
  points_.insert(points_.end(), polygon.corners.begin(),
                 polygon.corners.begin() + std::ptrdiff_t(polygon.size));
  for (int i = 1; i + 1 < static_cast<int>(polygon.size); ++i) {
    indices_.insert(indices_.end(), {first, first + i, first + i + 1});
  }
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (!sprite_ || !sprite_->getSpriteFrame() || percentage_ <= 0.0f || getDisplayedOpacity() == 0) {
    return;
  }
  points_.clear();
  indices_.clear();
  if (type_ == Type::Bar) {
    buildBar();
  } else {
    buildRadial();
  }
  if (indices_.empty()) return;

  const Vertex(&quad)[4] = sprite_->localQuad();
  const Vec2 origin = quad[kBottomLeft].position;
  const float width = quad[kBottomRight].position.x - origin.x;
  const float height = quad[kTopLeft].position.y - origin.y;
  const Vec2 texOrigin = quad[kBottomLeft].texCoord;
  const Vec2 texAcross = quad[kBottomRight].texCoord - texOrigin;
  const Vec2 texUp = quad[kTopLeft].texCoord - texOrigin;
  const Color3B tint = getDisplayedColor(), own = sprite_->getColor();
  const auto mix = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
  };
  const Color4B color{mix(tint.r, own.r), mix(tint.g, own.g), mix(tint.b, own.b),
                      mix(getDisplayedOpacity(), sprite_->getOpacity())};
  vertices_.clear();
  for (const Vec2& p : points_) {
    const float u = width > 0 ? (p.x - origin.x) / width : 0.0f;
    const float v = height > 0 ? (p.y - origin.y) / height : 0.0f;
    vertices_.push_back({worldTransform.apply(p), color, texOrigin + texAcross * u + texUp * v});
  }
  // One four-cornered piece (every bar, a full pie) goes as a quad in drawQuad's corner order,
  // which SDL's software renderer copies as a rectangle; the same piece as a fan of triangles is
  // filled pixel by pixel, six times slower.
  if (vertices_.size() == 4) {
    const Vertex quad[4] = {vertices_[0], vertices_[1], vertices_[3], vertices_[2]};
    renderer.drawQuad(sprite_->getTexture(), sprite_->getBlendMode(), quad);
    return;
  }
  renderer.drawTriangles(sprite_->getTexture(), sprite_->getBlendMode(), vertices_, indices_);
}

}  // namespace ov
