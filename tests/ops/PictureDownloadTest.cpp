// Ad pictures: downloaded once into the ad picture folder, written whole or not at all, kept only
// under a plain file name, and announced to the button ads when they arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "ConfigNetFixture.h"
#include "PictureBytes.h"
#include "engine/LogCapture.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQConfigUtils.h"
#include "support/FileText.h"

namespace {

// Downloads ad pictures from the test server through the configuration manager and checks the
// files kept in the ad folder, the readiness of the button ads, the number of requests and the log
// lines. Pictures are asked for either directly with downloadImg or by serving a document that
// lists them. Completions run only while a test pumps the main thread's queue, so a test must wait
// for its answers before it looks at files or readiness, above all when it expects nothing to be
// there.
std::size_t entriesIn(const std::string& folder) {
  // With the error code a folder that cannot be opened gives an end iterator, so a missing folder
  // counts 0 entries just as an empty one does.
  std::error_code ignored;
  return static_cast<std::size_t>(std::distance(
      std::filesystem::directory_iterator(folder, ignored), std::filesystem::directory_iterator()));
}

class PictureDownloadTest : public opstest::ConfigNetFixture {
 protected:
  std::string btnAdDocument(const std::string& norPath, const std::string& dowPath) const {
    return R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [{"nor_ad_url": ")" +
           server_.url(norPath) + R"(", "dow_ad_url": ")" + server_.url(dowPath) +
           R"(", "click_url": "https://a.example/"}]}})";
  }
};

TEST_F(PictureDownloadTest, TwoAsksForOnePictureStartOneDownload) {
  // The tag pads the body past 300 KB, so the comparison of the kept file covers more than a tiny
  // answer.
  const std::string picture = opstest::pngBytes(256, 256, std::string(300 * 1024, 'g'));
  server_.serve("/pics/gold.png", picture);
  WQConfigManager* manager = WQConfigManager::getInstance();
  const std::string url = server_.url("/pics/gold.png");
  manager->downloadImg(url);
  // The queue has not run since the first ask, so that download is still unfinished and this one
  // must join it.
  manager->downloadImg(url);
  ASSERT_TRUE(runUntil([&url] { return WQConfigUtils::isImgDownloaded(url); }));
  // The file being there is not enough: a second download could still be on its way and raise the
  // hit count later.
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_EQ(server_.hits("/pics/gold.png"), 1);
  EXPECT_EQ(spinetest::readText(adImgFolder() + "gold.png"), picture);
  // Once it is there, asking again downloads nothing.
  manager->downloadImg(url);
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_EQ(server_.hits("/pics/gold.png"), 1);
}

TEST_F(PictureDownloadTest, DocumentDownloadsThePicturesAndTheButtonAdBecomesReady) {
  // Different tags give the two pictures different bytes, so a swap of the files would be noticed.
  const std::string normal = opstest::pngBytes(96, 96, "normal");
  const std::string pressed = opstest::pngBytes(96, 96, "pressed");
  server_.serve("/nor.png", normal);
  server_.serve("/dow.png", pressed);
  startWithDocument(btnAdDocument("/nor.png", "/dow.png"));
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ASSERT_TRUE(runUntil([ads] { return ads->getBtnAdDataByIndex(0)->getIsAdReady(); }));
  EXPECT_EQ(spinetest::readText(adImgFolder() + "nor.png"), normal);
  EXPECT_EQ(spinetest::readText(adImgFolder() + "dow.png"), pressed);
}

TEST_F(PictureDownloadTest, InterstitialPicturesAreDownloadedToo) {
  server_.serve("/full.png", opstest::pngBytes(1136, 640));
  startWithDocument(R"({"wq_insterstitial_ad": {"is_ad_enable": true, "ad_list": [
      {"ad_img_url": ")" +
                    server_.url("/full.png") + R"("}]}})");
  ASSERT_TRUE(runUntil([this] { return std::filesystem::exists(adImgFolder() + "full.png"); }));
}

TEST_F(PictureDownloadTest, FailedOrOversizedDownloadLeavesTheAdNotReadyAndNoFile) {
  server_.serve("/nor.png", opstest::pngBytes(96, 96));
  server_.serve("/dow.png", "gone", 404);
  server_.serve("/big.png", std::string(9 * 1024 * 1024, 'x'));
  startWithDocument(btnAdDocument("/nor.png", "/dow.png"));
  WQConfigManager::getInstance()->downloadImg(server_.url("/big.png"));
  // The hit shows that the big picture was really asked for; its missing file is then a refused
  // answer and not an unsent request.
  ASSERT_TRUE(runUntil([this] { return server_.hits("/big.png") == 1; }));
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_FALSE(WQBtnAdManager::getInstance()->getBtnAdDataByIndex(0)->getIsAdReady());
  EXPECT_FALSE(std::filesystem::exists(adImgFolder() + "dow.png"));
  EXPECT_FALSE(std::filesystem::exists(adImgFolder() + "big.png"));
  EXPECT_EQ(entriesIn(adImgFolder()), 1u);  // nor.png, and no half-written leftovers
}

TEST_F(PictureDownloadTest, BodyThatIsNoPictureOfUsableSizeIsNotKept) {
  server_.serve("/page.png", "<html>captive portal</html>");
  // The size alone must rule this one out, while the page is no PNG and the third file has a chunk
  // longer than the file.
  server_.serve("/huge.png", opstest::pngBytes(100000, 100000));
  server_.serve("/past-the-end.png", ovtest::pngWithChunkPastTheEnd());
  WQConfigManager* manager = WQConfigManager::getInstance();
  for (const char* path : {"/page.png", "/huge.png", "/past-the-end.png"}) {
    manager->downloadImg(server_.url(path));
  }
  ASSERT_TRUE(runUntil([this] {
    return server_.hits("/page.png") + server_.hits("/huge.png") +
               server_.hits("/past-the-end.png") ==
           3;
  }));
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_EQ(entriesIn(adImgFolder()), 0u);
}

// Thousands of ads whose pictures never answer: the list is cut to its bound and only a few
// downloads hold a connection at a time, so the game keeps its descriptors for its own files.
TEST_F(PictureDownloadTest, AFloodOfAdsTakesBoundedAdsDownloadsAndDescriptors) {
  constexpr int kListed = 2000;
  std::string list;
  for (int i = 0; i < kListed; ++i) {
    const std::string n = std::to_string(i);
    // Both pictures of an ad hang, so the 2000 ads list 4000 downloads that never finish by
    // themselves.
    server_.hang("/n" + n + ".png");
    server_.hang("/d" + n + ".png");
    list += std::string(i ? "," : "") + R"({"nor_ad_url": ")" + server_.url("/n" + n + ".png") +
            R"(", "dow_ad_url": ")" + server_.url("/d" + n + ".png") + R"("})";
  }
  // Reading the folder takes a descriptor itself, but it does so in both counts and cancels out.
  const std::size_t descriptorsBefore = entriesIn("/proc/self/fd");
  startWithDocument(R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [)" + list + "]}}");
  // A fixed span, since runUntilAnswered would wait in vain for requests that hang.
  runFor(std::chrono::milliseconds(500));
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  // The last index within the bound has an ad and the next has none, so the list was cut to
  // exactly kMaxAds.
  EXPECT_NE(ads->getBtnAdDataByIndex(WQBtnAdManager::kMaxAds - 1), nullptr);
  EXPECT_EQ(ads->getBtnAdDataByIndex(WQBtnAdManager::kMaxAds), nullptr);
  // A socket for every listed picture would add thousands; the margin of 40 leaves room for a few
  // connections at a time.
  EXPECT_LT(entriesIn("/proc/self/fd"), descriptorsBefore + 40);
}

// With --verbose each download tells what is there already, every picture on its way and the
// one it starts, in the game's own words; no line carries the values of a query (a token, a key).
TEST_F(PictureDownloadTest, TheDownloadLinesNameThePicturesOnTheirWayWithoutTheirQueryValues) {
  ov::setLogVerbose(true);
  ovtest::LogCapture log;
  const std::string picture = opstest::pngBytes(8, 8, "gold");
  server_.serve("/first.png", picture);
  server_.serve("/second.png", picture);
  const std::string first = server_.url("/first.png?key=s3cret");
  const std::string second = server_.url("/second.png");
  WQConfigManager* manager = WQConfigManager::getInstance();
  manager->downloadImg(first);
  manager->downloadImg(second);
  manager->downloadImg(first);
  // Held in a variable so that verbose logging is off again before the assertion, which leaves the
  // test at once when it fails.
  const bool answered = runUntilAnswered();
  manager->downloadImg(second);
  ov::setLogVerbose(false);
  ASSERT_TRUE(answered);
  const std::string firstShown = server_.url("/first.png?key=*");
  // The texts say "download picture", "picture being downloaded" and "picture already downloaded".
  // first.png is asked for twice but announced as a download once, and the last line belongs to
  // the final ask for second.png, which by then is in the folder.
  const std::vector<std::string> expected = {
      "下载图片------>" + firstShown,   "正在下载中的图片-----" + firstShown,
      "下载图片------>" + second,       "正在下载中的图片-----" + firstShown,
      "正在下载中的图片-----" + second, "图片已经下载完成：" + second,
  };
  std::vector<std::string> pictureLines;
  for (const std::string& line : log.lines()) {
    for (const std::string& text : expected) {
      // Matches only the end, as a log line may begin with something else. Lines with none of
      // these texts are passed over, so the comparison covers the order and number of the picture
      // lines.
      if (line.ends_with(text)) {
        pictureLines.push_back(text);
        break;
      }
    }
  }
  EXPECT_EQ(pictureLines, expected);
  EXPECT_EQ(log.count("s3cret"), 0);
}

// With --verbose a failed download is one line in English, and no line carries the values of a
// query (a token, a key).
TEST_F(PictureDownloadTest, AFailedDownloadIsLoggedOnceInEnglishWithoutItsQueryValues) {
  ov::setLogVerbose(true);
  ovtest::LogCapture log;
  server_.serve("/gone.png", "gone", 404);
  WQConfigManager* manager = WQConfigManager::getInstance();
  // No document is served, so the configuration request ends in a 404 too; its log line shows that
  // the query stays behind the file name, with its value masked.
  manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(server_.base() + "?token=s3cret"));
  manager->downloadImg(server_.url("/gone.png?key=s3cret"));
  const bool answered = runUntilAnswered();
  ov::setLogVerbose(false);
  ASSERT_TRUE(answered);
  EXPECT_EQ(log.count("picture not downloaded"), 1);
  EXPECT_EQ(log.count("/gone.png?key=* (HTTP status 404)"), 1);
  EXPECT_EQ(log.count("orevault.json?token=*: HTTP status 404"), 1);
  EXPECT_EQ(log.count("s3cret"), 0);
  for (const std::string& line : log.lines()) {
    if (line.find("下载图片------>") != std::string::npos) continue;  // the game's own words
    // Bytes of non-ASCII text are negative where char is signed and above 0x7f where it is not, so
    // either way they fail this test.
    EXPECT_TRUE(std::ranges::all_of(line, [](char c) { return c > 0 && c < 0x7f; })) << line;
  }
}

TEST_F(PictureDownloadTest, PictureUrlWithoutAPlainFileNameIsNeverKeptNorReady) {
  server_.serve("/", "escape");
  server_.serve("/a/", "escape");
  // The last path segment is ".." in one URL and empty in the other, so neither gives a file name.
  startWithDocument(btnAdDocument("/a/..", "/a/"));
  // Encoded dots and backslashes are a third form of path that must not become a file.
  WQConfigManager::getInstance()->downloadImg(server_.url("/a/%2e%2e") + "\\..\\x");
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_FALSE(WQBtnAdManager::getInstance()->getBtnAdDataByIndex(0)->getIsAdReady());
  // A client that resolved "/a/.." would ask for "/", so no hits on either path means that nothing
  // was requested under the shortened form.
  EXPECT_EQ(server_.hits("/") + server_.hits("/a/"), 0);
  EXPECT_EQ(entriesIn(adImgFolder()), 0u);
  // Nothing beside the ad folder and the settings store appeared in the writable folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "wq_ad_imgs" || name.starts_with("settings")) << name;
  }
}

}  // namespace
