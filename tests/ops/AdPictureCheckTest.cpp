// Only whole pictures of a decodable size are kept in the ad folder.
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "ops/AdPictureCheck.h"

namespace {

struct PictureCase {
  const char* what;
  std::string bytes;
  bool acceptable;
};

TEST(AdPictureCheckTest, AcceptsOnlyWholePngAndJpegOfABoundedSize) {
  const std::string png = opstest::pngBytes(120, 80);
  const std::string jpeg = opstest::jpegBytes(640, 480);
  const PictureCase cases[] = {
      {"png", png, true},
      {"png at the largest side", opstest::pngBytes(kMaxAdPictureSide, 1), true},
      {"png too wide", opstest::pngBytes(kMaxAdPictureSide + 1, 80), false},
      {"png of no height", opstest::pngBytes(120, 0), false},
      {"png cut inside its header", png.substr(0, 20), false},
      {"png cut before its end chunk", png.substr(0, png.size() - 12), false},
      {"png with a chunk running past the file", ovtest::pngWithChunkPastTheEnd(), false},
      {"png whose header CRC is wrong", ovtest::withWordAt(png, 29, 0), false},
      {"jpeg", jpeg, true},
      {"jpeg of 60000 rows", opstest::jpegBytes(640, 60000), false},
      {"jpeg without a frame", jpeg.substr(0, 22), false},
      {"jpeg cut inside its scan", jpeg.substr(0, jpeg.size() - 3), false},
      {"html error page", "<html>not found</html>", false},
      {"empty", "", false},
  };
  for (const PictureCase& c : cases) {
    std::string problem;
    EXPECT_EQ(isAcceptableAdPicture(c.bytes, problem), c.acceptable) << c.what << ": " << problem;
    EXPECT_EQ(problem.empty(), c.acceptable) << c.what;
  }
}

}  // namespace
