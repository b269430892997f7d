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
// Looking through the whole map is left to one frame in 30, so an unused copy goes 121 to 150
// frames after its last use, not at exactly 120.
constexpr unsigned kSweepEveryFrames = 30;
// At most this many pixels of copies and their read-back pixels (4 bytes each): a few screens'
// worth.
constexpr std::size_t kMaxPixels = 12u << 20;

// Entry keeps no size of its own, so the size comes from SDL. The const_cast is there because
// SDL_QueryTexture takes a non-const pointer; nothing is changed.
std::size_t area(const SDL_Texture* copy) {
  int width = 0, height = 0;
  SDL_QueryTexture(const_cast<SDL_Texture*>(copy), nullptr, nullptr, &width, &height);
  return std::size_t(width) * std::size_t(height);
}

}  // namespace

// Multiplying before mixing in the next part makes the order count, so x and y swapped give
// another hash. Two keys with one hash are still told apart by Key's operator==.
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
  Entry* made = entry(texture, source, width, height);
  return made ? made->copy : nullptr;
}

const PixelPicture* ResampleCache::pixels(const Texture& texture, const SDL_Rect& source,
                                          int width, int height, Uint32 format) {
  Entry* made = entry(texture, source, width, height);
  if (!made) return nullptr;
  PixelPicture& picture = made->picture;
  // An empty vector means not read back yet; a filled one is returned without touching the device.
  if (!picture.pixels.empty()) return &picture;
  const std::size_t count = std::size_t(width) * std::size_t(height);
  // The read-back counts on top of the copy, which entry() has already counted. When it does not
  // fit, the copy stays in the map and resampled() can still use it.
  if (pixels_ + count > kMaxPixels) return nullptr;
  picture.pixels.resize(count);
  SDL_Texture* target = SDL_GetRenderTarget(device_);
  const bool read = SDL_SetRenderTarget(device_, made->copy) == 0 &&
                    SDL_RenderReadPixels(device_, nullptr, format, picture.pixels.data(),
                                         width * 4) == 0;
  SDL_SetRenderTarget(device_, target);
  if (!read) {
    // Emptied again so that the next call tries the read once more instead of returning a picture
    // with no valid pixels.
    picture.pixels.clear();
    return nullptr;
  }
  picture.width = width;
  picture.height = height;
  pixels_ += count;
  return &picture;
}

ResampleCache::Entry* ResampleCache::entry(const Texture& texture, const SDL_Rect& source,
                                           int width, int height) {
  const Key key{texture.serial(), source.x, source.y, source.w, source.h, width, height};
  if (auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  SDL_Texture* original = texture.backendTexture();
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  // 12u << 20 is 12,582,912 pixels: six copies of 1920 x 1080 (12,441,600) fit and a seventh is
  // refused. The sign checks come before the sum is used, because a negative side turns huge as
  // size_t.
  if (!original || width <= 0 || height <= 0 || pixels_ + pixels > kMaxPixels) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(device_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(device_);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(original, &blend);
  // Without blending the source's alpha is written as it is, and nothing of the new target's
  // undefined contents shows through. The blend mode is put back below; the colour and alpha mods
  // stay at 255, and SdlRenderer sets both before it draws with a texture.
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
  pixels_ += pixels;
  // Pointers to elements of an unordered_map survive rehashing, so the returned entry holds until
  // clear() or the sweep in endFrame() erases it.
  return &entries_.emplace(key, Entry{copy, frame_, {}}).first->second;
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
    // Takes back both shares, the copy's and the read-back's (0 if there was none). The size has
    // to be asked for before the texture is destroyed.
    pixels_ -= area(item.second.copy) + item.second.picture.pixels.size();
    SDL_DestroyTexture(item.second.copy);
    return true;
  });
}

}  // namespace ov
