// SDL_image writes through an SDL_RWops; this one appends to a string and can tell its size.
#include "engine/render/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ov {
namespace {

std::string& bufferOf(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  bufferOf(stream).append(static_cast<const char*>(bytes), size * count);
  return count;
}

Sint64 sizeOf(SDL_RWops* stream) {
  return static_cast<Sint64>(bufferOf(stream).size());
}

// Only the end can be asked for: the writer never moves back.
Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset != 0 || whence == RW_SEEK_SET) return -1;
  return sizeOf(stream);
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

int closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

bool encodePng(SDL_Surface* surface, std::string& out) {
  out.clear();
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return false;
  stream->size = sizeOf;
  stream->seek = seekEnd;
  stream->read = readNothing;
  stream->write = appendBytes;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &out;
  const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
  if (!encoded) out.clear();
  return encoded;
}

}  // namespace ov
