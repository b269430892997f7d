// A headless run against a local configuration server serving the operators' example document:
// the game fetches it, keeps the ad pictures in its data folder and reports its button ad ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/text/WQTextManager.h"
#include "ops/WQConfigUtils.h"
#include "ops/TestHttpServer.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

constexpr const char* kDocumentPath = "/app/orevault/orevault.json";
// The example switches its interstitial off, so only the button ad's two faces are fetched.
constexpr const char* kPictures[] = {"diver_nor.png", "diver_dow.png"};

TEST(ExampleDocumentRunTest, FetchesTheDocumentDownloadsItsPicturesAndTheButtonAdIsReady) {
  opstest::TestHttpServer server;
  ASSERT_TRUE(server.isRunning());
  // The example points its pictures at the server it is served from on port 8000.
  std::string document = spinetest::readText(OREVAULT_EXAMPLE_CONFIG);
  WQTextManager::replace_all(document, "http://127.0.0.1:8000", server.base());
  server.serve(kDocumentPath, document);
  const std::string picture =
      spinetest::readText(std::string(OREVAULT_TEST_RES_DIR) + "/star3.png");
  ASSERT_FALSE(picture.empty());
  for (const char* name : kPictures)
    server.serve(std::string("/app/orevault/ads/") + name, picture);

  ovtest::ScratchFolder folder;
  const std::string data = folder.path() + "data";
  const std::string log = folder.path() + "stderr.txt";
  ASSERT_EQ(spinetest::runProgram({"--headless", "--verbose", "--data-dir", data, "--config-server",
                                   server.base(), "--frames", "900"},
                                  log),
            0)
      << spinetest::readText(log);

  EXPECT_EQ(server.hits(kDocumentPath), 1);
  for (const char* name : kPictures) {
    const std::string url = server.base() + "/app/orevault/ads/" + name;
    EXPECT_TRUE(std::filesystem::exists(data + "/wq_ad_imgs/" + WQConfigUtils::adImgName(url)))
        << name;
  }
  EXPECT_NE(spinetest::readText(log).find("button ad 0 ready"), std::string::npos)
      << spinetest::readText(log);
}

}  // namespace
