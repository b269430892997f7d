// Only real picture headers of a decodable size are kept in the ad folder.
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "ops/AdPictureCheck.h"

namespace {

struct PictureCase {
  const char* what;
  std::string bytes;
  bool acceptable;
};

TEST(AdPictureCheckTest, AcceptsOnlyPngAndJpegOfABoundedSize) {
  const PictureCase cases[] = {
      {"png", opstest::pngBytes(120, 80), true},
      {"png at the largest side", opstest::pngBytes(kMaxAdPictureSide, 1), true},
      {"png too wide", opstest::pngBytes(kMaxAdPictureSide + 1, 80), false},
      {"png of no height", opstest::pngBytes(120, 0), false},
      {"png cut inside its header", opstest::pngBytes(120, 80).substr(0, 20), false},
      {"jpeg", opstest::jpegBytes(640, 480), true},
      {"jpeg of 60000 rows", opstest::jpegBytes(640, 60000), false},
      {"jpeg without a frame", opstest::jpegBytes(640, 480).substr(0, 22), false},
      {"html error page", "<html>not found</html>", false},
      {"empty", "", false},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(isAcceptableAdPicture(c.bytes), c.acceptable) << c.what;
  }
}

}  // namespace
