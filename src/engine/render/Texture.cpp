// Textures keep a registry of the live ones so that the drawing device can be taken down
// safely: SDL frees a renderer's textures with it, and a stale pointer must never be drawn.
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "res";
constexpr Uint32 kDevicePixelFormat = SDL_PIXELFORMAT_ARGB8888;
// Far beyond the largest sheet of the game; a bigger file is refused unread.
constexpr std::size_t kMaxPictureFileBytes = 64u * 1024u * 1024u;

struct TextureRegistry {
  SDL_Renderer* device = nullptr;
  std::unordered_set<Texture*> live;
};

// Never destroyed: a texture held by some static object may die after every other static, and
// must still find the registry.
TextureRegistry& registry() {
  static TextureRegistry* instance = new TextureRegistry();
  return *instance;
}

std::uint64_t nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// Whether no pixel of a device-format surface lets anything through.
bool allOpaque(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      std::ptrdiff_t(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xFFu) return false;
    }
  }
  return true;
}

}  // namespace

Texture::Texture() : serial_(nextSerial()) {
  registry().live.insert(this);
}

Texture::~Texture() {
  releaseBackend();
  registry().live.erase(this);
}

Texture* Texture::createWithFile(const std::string& fullPath) {
  std::string bytes;
  std::string problem = "it cannot be read or is too large";
  if (FileUtils::getInstance()->readFile(fullPath, bytes, kMaxPictureFileBytes)) {
    // Without a device only the size is kept, and the checked file tells it.
    Texture* texture = nullptr;
    if (!registry().device) {
      if (const std::optional<PictureLayout> layout = checkPicture(bytes, {}, problem)) {
        texture = createEmpty(layout->size.width, layout->size.height);
      }
    } else if (const SurfacePtr surface = decodePicture(bytes, {}, problem)) {
      texture = ov::create<Texture>(surface.get());
    }
    if (texture != nullptr) {
      texture->sourcePath_ = fullPath;
      return texture;
    }
  }
  logErrorOnce(kLog, "cannot read picture " + fullPath + ": " + problem);
  return nullptr;
}

Texture* Texture::createWithSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return ov::create<Texture>(surface);
}

Texture* Texture::createEmpty(int pixelWidth, int pixelHeight) {
  return ov::create<Texture>(pixelWidth, pixelHeight);
}

bool Texture::init(int pixelWidth, int pixelHeight) {
  if (pixelWidth < 0 || pixelHeight < 0) return false;
  pixelsWide_ = pixelWidth;
  pixelsHigh_ = pixelHeight;
  return true;
}

bool Texture::init(SDL_Surface* surface) {
  pixelsWide_ = surface->w;
  pixelsHigh_ = surface->h;
  SDL_Renderer* device = registry().device;
  if (!device) return true;
  // Pictures are uploaded in the window's own pixel layout: the software renderer of headless
  // runs blends a picture of another layout several times slower.
  SurfacePtr converted;
  if (surface->format->format != kDevicePixelFormat) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, kDevicePixelFormat, 0));
    if (converted) surface = converted.get();
  }
  backend_ = SDL_CreateTextureFromSurface(device, surface);
  if (!backend_) {
    logError(kLog, std::string("texture upload failed: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(backend_, SDL_BLENDMODE_BLEND);
  opaque_ =
      surface->format->format == kDevicePixelFormat && !SDL_MUSTLOCK(surface) && allOpaque(surface);
  return true;
}

void Texture::releaseBackend() {
  if (backend_) SDL_DestroyTexture(backend_);
  backend_ = nullptr;
}

Size Texture::getContentSize() const {
  return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

void Texture::setDevice(SDL_Renderer* device) {
  TextureRegistry& r = registry();
  if (r.device == device) return;
  for (Texture* texture : r.live) texture->releaseBackend();
  r.device = device;
}

}  // namespace ov
