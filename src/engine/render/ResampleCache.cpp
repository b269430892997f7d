// A copy is drawn into a target texture with blending and tints off, which is exactly the
// intermediate picture SDL makes for a scaled copy; drawn then at its own size with the tint and
// blending of the moment, it gives the same pixels.
#include "engine/render/ResampleCache.h"

#include <functional>

#include "engine/render/Texture.h"

namespace ov {
namespace {

// Copies not drawn for this many frames go.
constexpr unsigned kKeepFrames = 120;
constexpr unsigned kSweepEveryFrames = 30;
// At most this many pixels of copies (4 bytes each): a few screens' worth.
constexpr std::size_t kMaxPixels = 12u << 20;

std::size_t area(const SDL_Texture* copy) {
  int width = 0, height = 0;
  SDL_QueryTexture(const_cast<SDL_Texture*>(copy), nullptr, nullptr, &width, &height);
  return std::size_t(width) * std::size_t(height);
}

}  // namespace

std::size_t ResampleCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::uint64_t>()(key.texture);
  for (int part : {key.x, key.y, key.sourceWidth, key.sourceHeight, key.width, key.height}) {
    hash = hash * 1000003u ^ std::hash<int>()(part);
  }
  return hash;
}

ResampleCache::~ResampleCache() {
  clear();
}

SDL_Texture* ResampleCache::resampled(const Texture& texture, const SDL_Rect& source, int width,
                                      int height) {
  const Key key{texture.serial(), source.x, source.y, source.w, source.h, width, height};
  if (auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUsed = frame_;
    return found->second.copy;
  }
  SDL_Texture* original = texture.backendTexture();
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  if (!original || width <= 0 || height <= 0 || pixels_ + pixels > kMaxPixels) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(device_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(device_);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(original, &blend);
  SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(original, 255, 255, 255);
  SDL_SetTextureAlphaMod(original, 255);
  const bool drawn = SDL_SetRenderTarget(device_, copy) == 0 &&
                     SDL_RenderCopy(device_, original, &source, nullptr) == 0;
  SDL_SetRenderTarget(device_, target);
  SDL_SetTextureBlendMode(original, blend);
  if (!drawn) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  entries_.emplace(key, Entry{copy, frame_});
  pixels_ += pixels;
  return copy;
}

void ResampleCache::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.copy);
  entries_.clear();
  pixels_ = 0;
}

void ResampleCache::endFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
    pixels_ -= area(item.second.copy);
    SDL_DestroyTexture(item.second.copy);
    return true;
  });
}

}  // namespace ov
