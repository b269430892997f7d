// Only pictures that decode whole and fit their place are kept in the ad folder.
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "ops/AdPictureCheck.h"

namespace {

// Runs isAcceptableAdPicture over a table of picture bodies: whole PNG and JPEG files, files too
// large for their place, and cut or undecodable ones. A row gives the bytes, the place they are
// meant for and the verdict expected. The button's limits are asked from the checked code itself,
// so the rows at the limit and one pixel past it follow when the limits change.
struct PictureCase {
  const char* what;
  std::string bytes;
  AdPlace place;
  bool acceptable;
};

// An RGBA picture's header with the rows given as its compressed data.
std::string pngWithImageData(std::uint32_t width, std::uint32_t height, const std::string& data,
                             const std::string& colourType = "\x08\x06") {
  // Width and height fill bytes 0 to 7 of the header data, so the two bytes replaced at 8 are bit
  // depth and colour type: 8 and 6 for RGBA, 8 and 3 for a palette.
  return ovtest::kPngSignature +
         ovtest::pngChunk("IHDR", ovtest::pngHeaderData(width, height).replace(8, 2, colourType)) +
         ovtest::pngChunk("IDAT", data) + ovtest::pngChunk("IEND", "");
}

TEST(AdPictureCheckTest, AcceptsOnlyWholePicturesThatFitTheirPlace) {
  constexpr AdPlace kButton = AdPlace::Button;
  constexpr AdPlace kInterstitial = AdPlace::Interstitial;
  const int buttonWidth = largestAdPictureWidth(kButton);
  const int buttonHeight = largestAdPictureHeight(kButton);
  const std::string png = opstest::pngBytes(120, 80);
  const std::string jpeg = opstest::encodedJpeg(160, 120);
  ASSERT_FALSE(jpeg.empty());
  // Raw RGBA rows of an 8x8 picture: 8 rows of one filter byte and 32 pixel bytes, 264 in all, so
  // a stream cut to 90 bytes lacks image data.
  const std::string rows(8 * (1 + 8 * 4), '\0');
  // The signature (8), chunk length (4), type (4) and header data (13) put the header CRC at byte
  // 29; an empty IEND chunk is the last 12 bytes.
  const PictureCase cases[] = {
      {"png", png, kButton, true},
      {"png as large as the button takes", opstest::pngBytes(buttonWidth, buttonHeight), kButton,
       true},
      {"png wider than the button takes", opstest::pngBytes(buttonWidth + 1, 80), kButton, false},
      {"png higher than the button takes", opstest::pngBytes(80, buttonHeight + 1), kButton,
       false},
      {"transparent png of 4096x4096 for a button", opstest::pngBytes(4096, 4096), kButton, false},
      {"png of the whole window for the interstitial", opstest::pngBytes(2272, 1280),
       kInterstitial, true},
      {"png of 4096x4096 for the interstitial", opstest::pngBytes(4096, 4096), kInterstitial,
       false},
      {"png of no height", opstest::pngBytes(120, 0), kButton, false},
      {"png cut inside its header", png.substr(0, 20), kButton, false},
      {"png cut before its end chunk", png.substr(0, png.size() - 12), kButton, false},
      {"png with a chunk running past the file", ovtest::pngWithChunkPastTheEnd(), kButton, false},
      {"png whose header CRC is wrong", ovtest::withWordAt(png, 29, 0), kButton, false},
      {"png whose compressed data is garbage", pngWithImageData(8, 8, std::string(64, '\x5a')),
       kButton, false},
      {"png whose image data is cut", pngWithImageData(8, 8, ovtest::storedZlib(rows).substr(0, 90)),
       kButton, false},
      {"palette png without a palette", pngWithImageData(8, 8, ovtest::storedZlib(rows), "\x08\x03"),
       kButton, false},
      {"jpeg", jpeg, kButton, true},
      {"jpeg whose scan holds no picture", opstest::jpegBytes(64, 48), kButton, false},
      {"jpeg of 60000 rows", opstest::jpegBytes(640, 60000), kInterstitial, false},
      {"jpeg cut inside its scan", jpeg.substr(0, jpeg.size() - 3), kButton, false},
      {"html error page", "<html>not found</html>", kButton, false},
      {"empty", "", kButton, false},
  };
  for (const PictureCase& c : cases) {
    std::string problem;
    EXPECT_EQ(isAcceptableAdPicture(c.bytes, c.place, problem), c.acceptable)
        << c.what << ": " << problem;
    // A refusal must give a reason, and an acceptance must leave problem empty.
    EXPECT_EQ(problem.empty(), c.acceptable) << c.what;
  }
}

}  // namespace
