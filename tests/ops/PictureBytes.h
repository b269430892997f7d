// Small downloaded pictures: whole PNG and JPEG files of a given size, as the ad folder's check
// wants them, with a tag so two pictures differ.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "support/FileText.h"
#include "support/PngBytes.h"

namespace opstest {

using ovtest::appendBigEndian;

inline std::string pngBytes(std::uint32_t width, std::uint32_t height,
                            const std::string& tag = {}) {
  if (tag.empty()) return ovtest::pngFile(width, height);
  return ovtest::pngFile(width, height, {ovtest::pngChunk("tEXt", "Comment\0" + tag)});
}

// A real JPEG of the size, grey, as SDL_image writes it (through a file: it writes no memory).
inline std::string encodedJpeg(int width, int height) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
      &SDL_FreeSurface);
  if (!surface) return {};
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 128, 128, 128));
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("ov-jpeg-" + std::to_string(::getpid()) + ".jpg");
  std::string bytes;
  if (IMG_SaveJPG(surface.get(), file.c_str(), 90) == 0) bytes = spinetest::readText(file.string());
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return bytes;
}

// A JPEG's structure alone: an application segment, the baseline frame header, one scan and the end marker.
// (the scan holds no real picture: a decoder refuses it).
inline std::string jpegBytes(std::uint32_t width, std::uint32_t height) {
  std::string out("\xFF\xD8\xFF\xE0", 4);
  appendBigEndian(out, 16, 2);
  out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
  out += std::string("\xFF\xC0", 2);
  appendBigEndian(out, 11, 2);
  out.push_back('\x08');
  appendBigEndian(out, height, 2);
  appendBigEndian(out, width, 2);
  out += std::string("\x01\x01\x11\x00", 4);
  out += std::string("\xFF\xDA", 2);
  appendBigEndian(out, 8, 2);
  out += std::string("\x01\x01\x00\x00\x3F\x00", 6);
  return out + std::string("\x12\x34\xFF\x00\x56", 5) + std::string("\xFF\xD9", 2);
}

}  // namespace opstest
