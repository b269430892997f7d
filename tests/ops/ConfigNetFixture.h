// The operations layer against a real HTTP server: the game's HTTP client posts its completions
// to a queue the test runs in place of the director's frame loop.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "OpsFixture.h"
#include "TestHttpServer.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"

namespace opstest {

class ConfigNetFixture : public OpsFixture {
 protected:
  void SetUp() override {
    OpsFixture::SetUp();
    ASSERT_TRUE(server_.isRunning());
    ov::HttpClient::setMainThreadQueue(&mainThread_);
  }

  // Runs the main thread's queue until done() holds; false after five seconds without it.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      mainThread_.runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Runs the main thread's queue until every request sent so far has completed, so that what a
  // test expects not to have happened can be checked once nothing more can happen.
  bool runUntilAnswered() {
    return runUntil([] { return ov::HttpClient::getInstance()->unfinishedCount() == 0; });
  }

  // Runs the main thread's queue for a while, for a request that hangs on purpose.
  void runFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      mainThread_.runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Serves document as the configuration and lets the manager fetch and read it.
  WQConfigManager* startWithDocument(const std::string& document) {
    server_.serve(WQConfigManager::kConfigPath, document);
    WQConfigManager* manager = WQConfigManager::getInstance();
    manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(server_.base()));
    EXPECT_TRUE(runUntil([manager] { return !manager->getIsRequesting(); }));
    return manager;
  }

  TestHttpServer server_;
  ov::TaskQueue mainThread_;
};

}  // namespace opstest
