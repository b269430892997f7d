// A picture in memory: its pixel size and, when a drawing device is attached, the device's copy
// of the pixels. Without a device (the null renderer, tests) only the size is kept, which is all
// layout and collision code needs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ov {

class Texture : public Ref {
 public:
  // Loads a PNG or JPEG from a full path through the checked, bounded decoder. Null, after
  // logging the path and the reason once, when the file cannot be read, is damaged or is too
  // large. Without a device the size comes from the checked file alone, the picture left
  // undecoded. Autoreleased.
  static Texture* createWithFile(const std::string& fullPath);
  // Copies the pixels of a surface (a rendered text, a generated picture); the caller keeps the
  // surface. Autoreleased; null when the device refuses the upload.
  static Texture* createWithSurface(SDL_Surface* surface);
  // A texture of this size without pixels, for code that only measures. Autoreleased.
  static Texture* createEmpty(int pixelWidth, int pixelHeight);

  // The device new textures upload to; null keeps sizes only. Detaching the device (or
  // attaching another) first frees every live texture's device copy, so no texture outlives
  // the device it was made on.
  static void setDevice(SDL_Renderer* device);

  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  // The size in points: one picture pixel is one design point.
  Size getContentSize() const;
  // The device copy; null in size-only mode.
  SDL_Texture* backendTexture() const { return backend_; }
  // The file the picture was loaded from, for code that must know what it really shows (where it
  // is see-through) even without a device; empty for a texture made from a surface or a size.
  const std::string& getSourcePath() const { return sourcePath_; }
  // Whether every pixel of the device copy is opaque, so it may be drawn without blending.
  bool isOpaque() const { return opaque_; }
  // Never the same for two textures of one run, even when one is made where another was
  // freed: what is kept for a texture is found by this.
  std::uint64_t serial() const { return serial_; }

  // Public for ov::create; use the factories above.
  Texture();
  ~Texture() override;
  bool init(SDL_Surface* surface);
  bool init(int pixelWidth, int pixelHeight);

 private:
  void releaseBackend();

  std::string sourcePath_;
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  SDL_Texture* backend_ = nullptr;
  bool opaque_ = false;
  std::uint64_t serial_;
};

}  // namespace ov
