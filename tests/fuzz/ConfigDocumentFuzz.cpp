// The remote document: every section and the channel member are read from whatever arrives, and
// what the managers then hold is asked for as the menus would. The managers live across inputs,
// as they do across documents in a long session.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FuzzInput.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ov::setLogSink([](ov::LogLevel, std::string_view) {});
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("orevault-fuzz-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(folder);
  ov::FileUtils::getInstance()->setWritablePath(folder + "/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WQConfigManager* manager = WQConfigManager::getInstance();
  if (manager->readDocument(std::string(fuzz::asText(data, size)))) {
    manager->checkComment();
    manager->checkShare();
    manager->checkUpgrade();
    WQChannelData::getInstance()->getDisableVersion();
    WQBtnAdManager::getInstance()->getAllAdImgUrl();
    WQInterstitialManager::getInstance()->getAllAdImgUrl();
  }
  return 0;
}
