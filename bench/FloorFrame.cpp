// World points have y up from the bottom and SDL pixels y down from the top: every position is
// flipped once here, when the calls are prepared.
#include "FloorFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace bench {
namespace {

SDL_BlendMode toSdl(ov::BlendMode blend) {
  return blend == ov::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect clipPixels(const ov::Rect& world, int outputHeight) {
  const int left = static_cast<int>(std::floor(world.minX()));
  const int right = static_cast<int>(std::ceil(world.maxX()));
  const int top = static_cast<int>(std::floor(static_cast<float>(outputHeight) - world.maxY()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(outputHeight) - world.minY()));
  return {left, top, right - left, bottom - top};
}

bool sameColor(const ov::Color4B& a, const ov::Color4B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

FloorFrame::FloorFrame(const QuadRecorder& recorded, SDL_Renderer* device) : resampled_(device) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(device, &outputWidth, &outputHeight);
  const ov::Color4B clear = recorded.clearColor();
  clear_ = {clear.r, clear.g, clear.b, clear.a};
  for (const RecordedGeometry& piece : recorded.geometry()) {
    SDL_Texture* texture = piece.texture ? piece.texture->backendTexture() : nullptr;
    if (piece.texture && !texture) continue;
    std::optional<Call> call;
    if (piece.vertices.size() == 4 && piece.indices.size() == 6) {
      call = asRectangle(piece, texture, outputHeight);
    }
    if (!call) {
      call = Call{};
      call->texture = texture;
      for (const ov::Vertex& v : piece.vertices) {
        call->vertices.push_back({{v.position.x, static_cast<float>(outputHeight) - v.position.y},
                                  {v.color.r, v.color.g, v.color.b, v.color.a},
                                  {v.texCoord.x, v.texCoord.y}});
      }
      call->indices = piece.indices;
    }
    call->blend = toSdl(piece.blend);
    if (piece.clip) call->clip = clipPixels(*piece.clip, outputHeight);
    if (call->kind == Kind::Copy) cheapen(*call, *piece.texture, piece);
    calls_.push_back(std::move(*call));
  }
  if (!calls_.empty()) {
    const Call& first = calls_.front();
    clears_ = !(first.kind == Kind::Copy && first.blend == SDL_BLENDMODE_NONE && !first.clip &&
                first.target.x <= 0 && first.target.y <= 0 &&
                first.target.x + first.target.w >= float(outputWidth) &&
                first.target.y + first.target.h >= float(outputHeight));
  }
}

void FloorFrame::cheapen(Call& call, const ov::Texture& picture, const RecordedGeometry& piece) {
  if (picture.isOpaque() && piece.blend == ov::BlendMode::Alpha && call.color.a == 255) {
    call.blend = SDL_BLENDMODE_NONE;
  }
  const SDL_Rect whole{int(call.target.x), int(call.target.y), std::max(1, int(call.target.w)),
                       std::max(1, int(call.target.h))};
  if (call.flip != SDL_FLIP_NONE || (whole.w == call.source.w && whole.h == call.source.h)) return;
  if (SDL_Texture* copy = resampled_.resampled(picture, call.source, whole.w, whole.h)) {
    call.texture = copy;
    call.source = {0, 0, whole.w, whole.h};
    call.target = {float(whole.x), float(whole.y), float(whole.w), float(whole.h)};
  }
}

std::optional<FloorFrame::Call> FloorFrame::asRectangle(const RecordedGeometry& piece,
                                                        SDL_Texture* texture, int outputHeight) {
  const std::vector<ov::Vertex>& v = piece.vertices;
  const auto [left, right] =
      std::minmax({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
  const auto [bottom, top] =
      std::minmax({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
  if (left == right || bottom == top) return std::nullopt;
  // Each vertex on its own corner (bit 0: right, bit 1: top), in whatever order they came.
  std::array<int, 4> vertexAt{-1, -1, -1, -1};
  for (int i = 0; i < 4; ++i) {
    const ov::Vec2 p = v[static_cast<std::size_t>(i)].position;
    if ((p.x != left && p.x != right) || (p.y != bottom && p.y != top)) return std::nullopt;
    const int corner = (p.x == right ? 1 : 0) | (p.y == top ? 2 : 0);
    if (vertexAt[static_cast<std::size_t>(corner)] != -1) return std::nullopt;
    vertexAt[static_cast<std::size_t>(corner)] = i;
  }
  const auto at = [&](int corner) -> const ov::Vertex& {
    return v[static_cast<std::size_t>(vertexAt[static_cast<std::size_t>(corner)])];
  };
  const ov::Vertex &bl = at(0), &br = at(1), &tl = at(2), &tr = at(3);
  // The two triangles cover the rectangle when each leaves out one of two opposite corners.
  const auto leftOut = [&](std::size_t first) {
    const int a = piece.indices[first], b = piece.indices[first + 1], c = piece.indices[first + 2];
    const bool triangle =
        a != b && b != c && a != c && std::min({a, b, c}) >= 0 && std::max({a, b, c}) <= 3;
    return triangle ? 0 + 1 + 2 + 3 - a - b - c : -1;
  };
  const int outOfFirst = leftOut(0), outOfSecond = leftOut(3);
  if (outOfFirst < 0 || outOfSecond < 0) return std::nullopt;
  const auto cornerOf = [&](int vertex) {
    return static_cast<int>(std::ranges::find(vertexAt, vertex) - vertexAt.begin());
  };
  if ((cornerOf(outOfFirst) ^ cornerOf(outOfSecond)) != 3) return std::nullopt;
  const bool straightTexture = bl.texCoord.x == tl.texCoord.x && br.texCoord.x == tr.texCoord.x &&
                               bl.texCoord.y == br.texCoord.y && tl.texCoord.y == tr.texCoord.y;
  const bool oneColor = sameColor(bl.color, br.color) && sameColor(bl.color, tl.color) &&
                        sameColor(bl.color, tr.color);
  if (!straightTexture || !oneColor) return std::nullopt;

  Call call;
  call.color = {bl.color.r, bl.color.g, bl.color.b, bl.color.a};
  call.target = {left, static_cast<float>(outputHeight) - top, right - left, top - bottom};
  if (!texture) {
    call.kind = Kind::Fill;
    return call;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const float u0 = std::min(bl.texCoord.x, br.texCoord.x) * static_cast<float>(width);
  const float u1 = std::max(bl.texCoord.x, br.texCoord.x) * static_cast<float>(width);
  const float v0 = std::min(bl.texCoord.y, tl.texCoord.y) * static_cast<float>(height);
  const float v1 = std::max(bl.texCoord.y, tl.texCoord.y) * static_cast<float>(height);
  call.kind = Kind::Copy;
  call.texture = texture;
  call.source = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                 static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
  // Upright pictures have their left column (smaller u) on the left and their top row (smaller
  // v) at the top.
  const bool mirroredX = br.texCoord.x < bl.texCoord.x;
  const bool mirroredY = tl.texCoord.y > bl.texCoord.y;
  call.flip = static_cast<SDL_RendererFlip>((mirroredX ? SDL_FLIP_HORIZONTAL : 0) |
                                            (mirroredY ? SDL_FLIP_VERTICAL : 0));
  return call;
}

void FloorFrame::draw(SDL_Renderer* device) const {
  SDL_RenderSetClipRect(device, nullptr);
  if (clears_) {
    SDL_SetRenderDrawColor(device, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(device);
  }
  const SDL_Rect* clip = nullptr;
  for (const Call& call : calls_) {
    const SDL_Rect* wanted = call.clip ? &*call.clip : nullptr;
    if (wanted != clip && (!wanted || !clip || wanted->x != clip->x || wanted->y != clip->y ||
                           wanted->w != clip->w || wanted->h != clip->h)) {
      SDL_RenderSetClipRect(device, wanted);
    }
    clip = wanted;
    switch (call.kind) {
      case Kind::Fill:
        SDL_SetRenderDrawBlendMode(device, call.blend);
        SDL_SetRenderDrawColor(device, call.color.r, call.color.g, call.color.b, call.color.a);
        SDL_RenderFillRectF(device, &call.target);
        break;
      case Kind::Copy:
        SDL_SetTextureBlendMode(call.texture, call.blend);
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        if (call.flip == SDL_FLIP_NONE) {
          SDL_RenderCopyF(device, call.texture, &call.source, &call.target);
        } else {
          SDL_RenderCopyExF(device, call.texture, &call.source, &call.target, 0.0, nullptr,
                            call.flip);
        }
        break;
      case Kind::Geometry:
        if (call.texture) {
          SDL_SetTextureBlendMode(call.texture, call.blend);
        } else {
          SDL_SetRenderDrawBlendMode(device, call.blend);
        }
        SDL_RenderGeometry(device, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
        break;
    }
  }
  SDL_RenderSetClipRect(device, nullptr);
  SDL_RenderPresent(device);
}

int FloorFrame::rectangleCalls() const {
  return static_cast<int>(
      std::ranges::count_if(calls_, [](const Call& call) { return call.kind != Kind::Geometry; }));
}

int FloorFrame::geometryCalls() const {
  return static_cast<int>(calls_.size()) - rectangleCalls();
}

}  // namespace bench
