// PNG goes through libpng with its size limits set and a reader over the bytes that fails on a
// short read (libpng would otherwise go on with what it has). JPEG goes through SDL_image's
// libjpeg reader once its structure has passed the check, which bounds its scans.
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace ov {
namespace {

// Ancillary chunks libpng keeps, and the most memory one may take once decompressed.
constexpr png_uint_32 kPngChunkCacheMax = 128;
constexpr png_alloc_size_t kPngChunkMallocMax = 1u << 20;

struct PngDecode {
  std::string_view bytes;
  std::size_t at = 0;
  png_uint_32 height = 0;
  bool interlaced = false;
  bool hasEveryRow = false;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* surface = nullptr;
  char error[128] = {};
};

// True once libpng has made the last row of the last pass, when it only reads on to check that
// the compressed stream ends: that check may inflate gigabytes a small file carries after the
// picture, and the picture is whole without it.
bool madeEveryRow(png_structp png, const PngDecode& decode) {
  if (decode.interlaced) return png_get_current_pass_number(png) >= 7;
  return png_get_current_row_number(png) >= decode.height;
}

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* decode = static_cast<PngDecode*>(png_get_io_ptr(png));
  if (decode->height != 0 && madeEveryRow(png, *decode)) {
    decode->hasEveryRow = true;
    png_longjmp(png, 1);
  }
  if (count > decode->bytes.size() - decode->at) png_error(png, "read past the end of the file");
  std::memcpy(out, decode->bytes.data() + decode->at, count);
  decode->at += count;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  auto* decode = static_cast<PngDecode*>(png_get_error_ptr(png));
  std::strncpy(decode->error, message, sizeof decode->error - 1);
  png_longjmp(png, 1);
}

// Damage in an ancillary chunk is passed over without a word; the check has refused the rest.
void onPngWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of stays in decode, so nothing of C++ is skipped by the jump.
// The reader jumps out, too, once every row is made.
bool runPngDecode(PngDecode& decode, const PictureLimits& limits) {
  if (setjmp(png_jmpbuf(decode.png))) return decode.hasEveryRow;
  png_set_user_limits(decode.png, static_cast<png_uint_32>(limits.maxSide),
                      static_cast<png_uint_32>(limits.maxSide));
  png_set_chunk_cache_max(decode.png, kPngChunkCacheMax);
  png_set_chunk_malloc_max(decode.png, kPngChunkMallocMax);
  png_set_read_fn(decode.png, &decode, readPngBytes);
  png_read_info(decode.png, decode.info);
  // Every format becomes 8-bit RGBA.
  png_set_expand(decode.png);
  png_set_strip_16(decode.png);
  png_set_gray_to_rgb(decode.png);
  png_set_add_alpha(decode.png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(decode.png);
  png_read_update_info(decode.png, decode.info);
  const png_uint_32 width = png_get_image_width(decode.png, decode.info);
  const png_uint_32 height = png_get_image_height(decode.png, decode.info);
  if (std::uint64_t{width} * height > limits.maxPixels ||
      png_get_rowbytes(decode.png, decode.info) != std::size_t{width} * 4) {
    png_error(decode.png, "unexpected pixel layout");
  }
  decode.surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!decode.surface) png_error(decode.png, "out of memory");
  auto* pixels = static_cast<png_bytep>(decode.surface->pixels);
  decode.height = height;
  decode.interlaced = passes > 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 row = 0; row < height; ++row) {
      png_read_row(decode.png, pixels + std::size_t{row} * decode.surface->pitch, nullptr);
    }
  }
  return true;
}

SurfacePtr decodePng(std::string_view bytes, const PictureLimits& limits, std::string& problem) {
  PngDecode decode;
  decode.bytes = bytes;
  decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decode, onPngError, onPngWarning);
  if (decode.png) decode.info = png_create_info_struct(decode.png);
  const bool decoded = decode.info && runPngDecode(decode, limits);
  png_destroy_read_struct(&decode.png, &decode.info, nullptr);
  SurfacePtr surface(decode.surface);
  if (decoded) return surface;
  problem = decode.error[0] != '\0' ? decode.error : "the PNG decoder could not start";
  return nullptr;
}

SurfacePtr decodeJpeg(std::string_view bytes, std::string& problem) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr surface(source ? IMG_LoadJPG_RW(source) : nullptr);
  if (source) SDL_RWclose(source);
  if (!surface) problem = IMG_GetError();
  return surface;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

SurfacePtr decodePicture(std::string_view bytes, const PictureLimits& limits,
                         std::string& problem) {
  const std::optional<PictureLayout> layout = checkPicture(bytes, limits, problem);
  if (!layout) return nullptr;
  SurfacePtr surface = layout->kind == PictureKind::Png ? decodePng(bytes, limits, problem)
                                                        : decodeJpeg(bytes, problem);
  if (surface && (surface->w != layout->size.width || surface->h != layout->size.height)) {
    problem = "its pixels do not match its declared size";
    return nullptr;
  }
  return surface;
}

}  // namespace ov
