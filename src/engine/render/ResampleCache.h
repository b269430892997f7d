// Pictures resampled once to the size they are drawn at. SDL's software renderer scales a picture
// anew for every copy that is not drawn at its own size, through temporary surfaces; a picture
// drawn at the same size frame after frame is scaled here once and then copied straight.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/SoftwareCanvas.h"

namespace ov {

class Texture;

class ResampleCache {
 public:
  // Copies live on the device, which outlives the cache.
  explicit ResampleCache(SDL_Renderer* device) : device_(device) {}
  ~ResampleCache();
  ResampleCache(const ResampleCache&) = delete;
  ResampleCache& operator=(const ResampleCache&) = delete;

  // The source rectangle of the texture at width x height pixels, made on first use (SDL's own
  // smoothing, so it looks as if scaled while drawn). Null when it cannot be made or the cache
  // holds as much as it may; the caller then scales as before.
  SDL_Texture* resampled(const Texture& texture, const SDL_Rect& source, int width, int height);

  // The same copy's pixels read back once, in the given SDL format (the canvas's, see
  // SoftwareCanvas::pictureFormat), for drawing straight into the output; null as above. A
  // width and height equal to the source's give the source rectangle unscaled.
  const PixelPicture* pixels(const Texture& texture, const SDL_Rect& source, int width, int height,
                             Uint32 format);

  // Drops every copy: the output size changed, so every picture is drawn at another size.
  void clear();
  // Ends a frame; copies not drawn for a while are dropped, those of pictures that are gone
  // among them.
  void endFrame();

  std::size_t copies() const { return entries_.size(); }

 private:
  struct Key {
    std::uint64_t texture;
    int x, y, sourceWidth, sourceHeight, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    SDL_Texture* copy;
    unsigned lastUsed;
    PixelPicture picture;  // empty until pixels() is asked for
  };

  Entry* entry(const Texture& texture, const SDL_Rect& source, int width, int height);

  SDL_Renderer* device_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::size_t pixels_ = 0;
  unsigned frame_ = 0;
};

}  // namespace ov
