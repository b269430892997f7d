// Pictures are checked whole before they are decoded: a well-formed file decodes to the pixels
// SDL_image reads from it, and a damaged one, however it is damaged, is refused at once, logged
// once by name, and makes no texture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "RenderCacheFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileUtils.h"
#include "support/PngBytes.h"

namespace {

// Runs pictures through decodePicture and through Texture::createWithFile, with SDL_image as the
// reference for good ones. Good files are generated at several sizes or taken from the resource
// folder, and are compared row by row. Bad files are assembled from PNG chunks as byte strings,
// decoded from memory first and then written out and loaded as textures, with a LogCapture
// counting the messages. A last picture has a stream far longer than its pixels need.
class PictureDecoderTest : public ovtest::RenderCacheFixture {
 protected:
  // ASSERT macros work only in functions returning void, so a failed read is noted with EXPECT and
  // the string is returned anyway; decoding it then reports the path again.
  static std::string bytesOf(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ov::FileUtils::getInstance()->readFile(path, bytes)) << path;
    return bytes;
  }

  // The file decoded by both, as RGBA pixels, must be the same picture.
  static void expectSamePixelsAsSdlImage(const std::string& path) {
    std::string problem;
    const ov::SurfacePtr ours = ov::decodePicture(bytesOf(path), {}, problem);
    ASSERT_TRUE(ours) << path << ": " << problem;
    // The deleter frees the surface on every way out, including the early return a failed ASSERT
    // makes.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                    &SDL_FreeSurface);
    ASSERT_TRUE(loaded) << path;
    // IMG_Load may return another pixel format, such as a palette, so the surface is converted to
    // four bytes a pixel in RGBA order before bytes are compared.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> theirs(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    // The row loop uses our height for both surfaces, so the sizes must match first or it could
    // read past the end of the other one.
    ASSERT_EQ(ours->w, theirs->w) << path;
    ASSERT_EQ(ours->h, theirs->h) << path;
    for (int y = 0; y < ours->h; ++y) {
      // Rows are found by pitch, which may include padding. Only the w * 4 bytes of pixels are
      // compared, as the padding has no defined content.
      const auto* a = static_cast<const char*>(ours->pixels) + y * ours->pitch;
      const auto* b = static_cast<const char*>(theirs->pixels) + y * theirs->pitch;
      ASSERT_EQ(std::string(a, ours->w * 4), std::string(b, theirs->w * 4)) << path << " row " << y;
    }
  }
};

TEST_F(PictureDecoderTest, DecodesTheGamesPicturesAsSdlImageDoes) {
  const struct { int width, height; } sizes[] = {{1, 1}, {300, 7}, {7, 300}, {1136, 640}};
  for (const auto& [width, height] : sizes) {
    const std::string path =
        resource("p" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    ASSERT_TRUE(ovtest::writePng(path, width, height));
    expectSamePixelsAsSdlImage(path);
    // Without a device the texture keeps the checked size alone.
    const ov::RefPtr<ov::Texture> texture = ov::Texture::createWithFile(path);
    ASSERT_TRUE(texture) << path;
    EXPECT_EQ(texture->getPixelsWide(), width) << path;
    EXPECT_EQ(texture->getPixelsHigh(), height) << path;
    EXPECT_EQ(texture->backendTexture(), nullptr) << path;
  }
  int resources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(OREVAULT_TEST_RES_DIR)) {
    // The counter rises only for .png files, because the extension test comes first. The first 12
    // are compared; from the 13th on they are counted and skipped, which bounds the running time.
    if (entry.path().extension() != ".png" || ++resources > 12) continue;
    expectSamePixelsAsSdlImage(entry.path().string());
  }
  // Fails if the folder holds no pictures, when the loop above would otherwise pass without
  // comparing anything.
  EXPECT_GT(resources, 0);
}

TEST_F(PictureDecoderTest, DamagedPicturesAreRefusedLoggedOnceByNameAndMakeNoTexture) {
  using ovtest::pngChunk;
  const std::string whole = ovtest::pngFile(4, 4);
  const std::string header = ovtest::kPngSignature + pngChunk("IHDR", ovtest::pngHeaderData(4, 4));
  // Cuts out what lies between the header and the closing chunk. An empty IEND takes 12 bytes:
  // four each for length, name and checksum.
  const std::string imageData = whole.substr(header.size(), whole.size() - header.size() - 12);
  const std::string end = pngChunk("IEND", "");
  // Each entry breaks one rule of the format. The header's checksum starts at byte 29, after 8 of
  // signature, 4 of length, 4 of name and 13 of data. The image data's checksum starts 16 bytes
  // before the end: its own 4 and the 12 of IEND. The palette entry overwrites the bit depth and
  // colour type, bytes 8 and 9 of the header data.
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"chunk_past_the_end.png", ovtest::pngWithChunkPastTheEnd()},
      {"image_data_cut.png", whole.substr(0, header.size() + 30)},
      {"no_end_chunk.png", header + imageData},
      {"no_image_data.png", header + end},
      {"two_headers.png", header + pngChunk("IHDR", ovtest::pngHeaderData(4, 4)) + imageData + end},
      {"header_not_first.png",
       ovtest::kPngSignature + imageData + pngChunk("IHDR", ovtest::pngHeaderData(4, 4)) + end},
      {"header_crc_wrong.png", ovtest::withWordAt(whole, 29, 0x12345678)},
      {"image_crc_wrong.png", ovtest::withWordAt(whole, whole.size() - 16, 0)},
      {"chunk_without_a_name.png", header + pngChunk("b@GD", "xx") + imageData + end},
      {"sixteen_bit_palette.png",
       ovtest::kPngSignature +
           pngChunk("IHDR", ovtest::pngHeaderData(4, 4).replace(8, 2, "\x10\x03")) + imageData +
           end},
      {"too_wide.png", ovtest::pngFile(20000, 1)},
      {"no_height.png", ovtest::pngFile(4, 0)},
      {"empty.png", ""},
      {"text.png", "just some words, long enough to fill a header"},
      {"signature_only.png", ovtest::kPngSignature},
      {"jpeg_start_only.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)},
  };
  for (const auto& file : files) {
    std::string problem;
    EXPECT_FALSE(ov::decodePicture(file.bytes, {}, problem)) << file.name;
    EXPECT_FALSE(problem.empty()) << file.name;
    const std::string path = resource(file.name);
    ASSERT_TRUE(ovtest::writeText(path, file.bytes));
    // Capturing starts after the direct decode, so the count covers the two texture loads alone.
    ovtest::LogCapture log;
    EXPECT_EQ(ov::Texture::createWithFile(path), nullptr) << file.name;
    // The same path is loaded again on purpose: it must be refused again but add no second
    // message.
    EXPECT_EQ(ov::Texture::createWithFile(path), nullptr) << file.name;
    EXPECT_EQ(log.count(file.name), 1) << file.name;
  }
  // Whole in form, damaged within: the decoder itself stops.
  const std::string withinChunks[] = {
      header + pngChunk("IDAT", ovtest::storedZlib(std::string(17, '\0'))) + end,
      header + pngChunk("IDAT", std::string(40, '\x5a')) + end,
  };
  // The first is a proper zlib stream that ends after 17 bytes, before the picture is complete.
  // The second is no zlib stream at all, since the low four bits of 0x5a are 10 and not the 8 that
  // stands for deflate.
  for (const std::string& bytes : withinChunks) {
    std::string problem;
    EXPECT_FALSE(ov::decodePicture(bytes, {}, problem));
    EXPECT_FALSE(problem.empty());
  }
}

// A file may carry far more compressed data than its picture needs (a few megabytes of it
// inflate to gigabytes): decoding stops at the last row and never reads on.
TEST_F(PictureDecoderTest, DecodingStopsAtTheLastRowWhateverTheStreamCarriesAfterIt) {
  constexpr std::uint32_t kColour = 0x10A0C0FF;
  // The picture needs 64 * 32 * 4 = 8192 bytes of pixels, while 4 << 20 is 4194304.
  const std::string bytes = ovtest::pngWithStreamRunningOn(64, 32, kColour, 4 << 20);
  std::string problem;
  const ov::SurfacePtr surface = ov::decodePicture(bytes, {}, problem);
  ASSERT_TRUE(surface) << problem;
  ASSERT_EQ(surface->w, 64);
  ASSERT_EQ(surface->h, 32);
  // Points at the last pixel, row 31 and column 63 at four bytes each. If it has the colour,
  // decoding got as far as the end of the picture.
  const auto* last = static_cast<const unsigned char*>(surface->pixels) +
                     std::size_t{31} * surface->pitch + 63 * 4;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(last), 4), std::string("\x10\xA0\xC0\xFF", 4));
}

}  // namespace
