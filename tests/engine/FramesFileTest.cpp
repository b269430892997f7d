// Reading frames files: geometry, rotation, trimming data and the texture name.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/render/FramesFile.h"
#include "support/SheetFiles.h"

namespace {

using ovtest::framesFileText;
using ovtest::SheetFrame;

// Writes frames-file texts with framesFileText or by hand, runs them through parseFramesFile and
// compares the filled FramesFile with what was written. The three cases split the parser's
// contract: a sound text fills the sheet, a damaged frame costs just that frame, and a text
// lacking a needed part makes the call return false.
TEST(FramesFileTest, ReadsEveryFieldOfEachFrameAndTheTextureName) {
  const std::string xml =
      framesFileText({{"btn_nor.png", "{{2,2},{120,60}}", "{0,0}", false, "{120,60}"},
                      {"goods_3.png", "{{130,4},{40,70}}", "{-1.5,2}", true, "{46,80}"}},
                     "btn.png");
  ov::FramesFile sheet;
  ASSERT_TRUE(ov::parseFramesFile(xml, sheet));
  EXPECT_EQ(sheet.textureFileName, "btn.png");
  ASSERT_EQ(sheet.frames.size(), 2u);

  const ov::FrameDescription& plain = sheet.frames[0];
  EXPECT_EQ(plain.name, "btn_nor.png");
  EXPECT_EQ(plain.rect, ov::Rect(2, 2, 120, 60));
  EXPECT_FALSE(plain.rotated);
  EXPECT_EQ(plain.offset, ov::Vec2(0, 0));
  EXPECT_EQ(plain.sourceSize, ov::Size(120, 60));

  const ov::FrameDescription& rotated = sheet.frames[1];
  EXPECT_EQ(rotated.rect, ov::Rect(130, 4, 40, 70));  // unrotated size, as written
  EXPECT_TRUE(rotated.rotated);
  EXPECT_EQ(rotated.offset, ov::Vec2(-1.5f, 2.0f));
  EXPECT_EQ(rotated.sourceSize, ov::Size(46, 80));
}

TEST(FramesFileTest, SkipsAndNamesADamagedFrameButKeepsTheOthers) {
  ovtest::LogCapture log;
  // The second frame's rect lacks its height and the third's source size has a letter for a
  // number. The call still succeeds with the one good frame, and the log has one line for each
  // dropped name.
  const std::string xml =
      framesFileText({{"good.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"},
                      {"broken_rect.png", "{{0,0},{8}}", "{0,0}", false, "{8,8}"},
                      {"broken_size.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,x}"}},
                     "t.png");
  ov::FramesFile sheet;
  ASSERT_TRUE(ov::parseFramesFile(xml, sheet));
  ASSERT_EQ(sheet.frames.size(), 1u);
  EXPECT_EQ(sheet.frames[0].name, "good.png");
  EXPECT_EQ(log.count("broken_rect.png"), 1);
  EXPECT_EQ(log.count("broken_size.png"), 1);
}

TEST(FramesFileTest, RefusesTextsThatAreNotFramesFiles) {
  // Well-formed, but metadata holds no textureFileName; the text after it has the name and lacks
  // the frames entry.
  const std::string noTexture =
      "<plist><dict><key>frames</key><dict/><key>metadata</key><dict/></dict></plist>";
  const std::string noFrames =
      "<plist><dict><key>metadata</key><dict><key>textureFileName</key><string>a.png</string>"
      "</dict></dict></plist>";
  for (const std::string& text : {std::string(""), std::string("<plist><dict>"),
                                  std::string("not xml at all"), noTexture, noFrames}) {
    ov::FramesFile sheet;
    // A name left from an earlier parse must not outlive a refused one, so the failing call has to
    // clear it.
    sheet.textureFileName = "stale";
    EXPECT_FALSE(ov::parseFramesFile(text, sheet)) << text;
    EXPECT_TRUE(sheet.textureFileName.empty()) << text;
  }
}

}  // namespace
