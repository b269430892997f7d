// Without a drawing device a picture file's size is read from its header: it must be the size
// the decoded picture has, and a file that is no PNG must still be refused as before.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogCapture.h"
#include "RenderCacheFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PngSize.h"
#include "engine/render/Texture.h"

namespace {

// Checks readPngSize against SDL_image's decoded size and against the size a texture reports when
// no backend texture is made. Generated pictures must agree in all three places. Hand-made byte
// strings must give no size and no texture, with one logged message for each file.
class PngSizeTest : public ovtest::RenderCacheFixture {};

TEST_F(PngSizeTest, HeaderSizeIsTheDecodedSizeAndTheTextureKeepsIt) {
  const struct {
    // The sizes include very flat and very tall pictures, so swapped width and height would show.
    int width, height;
  } sizes[] = {{1, 1}, {300, 7}, {7, 300}, {1136, 640}, {2048, 1}};
  for (const auto& [width, height] : sizes) {
    const std::string path =
        resource("p" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    ASSERT_TRUE(ovtest::writePng(path, width, height));
    const std::optional<ov::PixelSize> read = ov::readPngSize(path);
    ASSERT_TRUE(read) << path;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(IMG_Load(path.c_str()),
                                                                     &SDL_FreeSurface);
    ASSERT_TRUE(decoded) << path;
    EXPECT_EQ(read->width, decoded->w) << path;
    EXPECT_EQ(read->height, decoded->h) << path;
    const ov::RefPtr<ov::Texture> texture = ov::Texture::createWithFile(path);
    ASSERT_TRUE(texture) << path;
    EXPECT_EQ(texture->getPixelsWide(), width) << path;
    EXPECT_EQ(texture->getPixelsHigh(), height) << path;
    EXPECT_EQ(texture->backendTexture(), nullptr) << path;
  }
}

TEST_F(PngSizeTest, FilesThatAreNoPngHaveNoHeaderSizeAndMakeNoTexture) {
  // The last two entries are 24 bytes long, just enough for signature, chunk length, chunk name,
  // width and height, so they fail on the name or the zero width and not on length. The explicit
  // counts are needed because the literals contain zero bytes, which would otherwise end the
  // string.
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"empty.png", ""},
      {"text.png", "just some words, long enough to fill a header"},
      {"short.png", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"no_header_chunk.png",
       std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIDAT\0\0\0\x08\0\0\0\x08", 24)},
      {"zero_width.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x08", 24)},
  };
  for (const auto& file : files) {
    const std::string path = resource(file.name);
    ASSERT_TRUE(ovtest::writeText(path, file.bytes));
    EXPECT_FALSE(ov::readPngSize(path)) << file.name;
    // Starts after the direct read, so only the texture's message is counted.
    ovtest::LogCapture log;
    EXPECT_EQ(ov::Texture::createWithFile(path), nullptr) << file.name;
    EXPECT_EQ(log.count(file.name), 1) << file.name;
  }
  // A file that does not exist gives an empty result too, just as a malformed one does.
  EXPECT_FALSE(ov::readPngSize(resource("missing.png")));
}

}  // namespace
