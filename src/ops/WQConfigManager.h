// The operations layer's manager: downloads the configuration document once per run, lets the
// section records and the ad managers read it, counts finished games, raises the rating, share
// and update prompts through the platform and pays their rewards through the launch's callback.
// Main thread only; request completions arrive through the HTTP client's main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/InstanceSlot.h"
#include "ops/WQCommentData.h"
#include "ops/WQShareData.h"
#include "ops/WQUpdateData.h"

namespace ov {
struct HttpResponse;
}

// Settings-store keys of the counters, always written together in this order.
inline constexpr const char* data_last_comment_key = "wqkeycomment160906";
inline constexpr const char* data_last_share_key = "wqkeyshare160906";
inline constexpr const char* data_game_count_key = "wqgamecdkaljfa160907";

class WQConfigManager {
 public:
  // Where the document lives on the configuration server.
  static constexpr const char* kConfigPath = "/app/orevault/orevault.json";

  // The document's URL on server (scheme and host, e.g. "http://127.0.0.1:8000"); empty when no
  // server is set, so that no request is made.
  static std::string makeConfigUrl(const std::string& server);

  // The process-wide manager. Creating it reads the counters and counts the start as a game.
  static WQConfigManager* getInstance() {
    return ov::InstanceSlot<WQConfigManager>::get([] { return new WQConfigManager(); });
  }
  // Destroys the manager; completions of its requests still in flight are ignored.
  static void releaseInstance() { ov::InstanceSlot<WQConfigManager>::reset(); }

  WQConfigManager();
  ~WQConfigManager();
  WQConfigManager(const WQConfigManager&) = delete;
  WQConfigManager& operator=(const WQConfigManager&) = delete;

  // Asks for the document at url, unless it is empty or the URL last asked for. While a request
  // is in flight a new URL is only remembered.
  void initWithConfigUrl(const std::string& url);

  // Pays gold for the rating and share rewards.
  void setExtraRewardCallback(std::function<void(int gold)> callback);
  // A game-side share action that replaces the platform's simple share.
  void setShareCallback(std::function<void()> callback);

  // Raise their prompt through the platform when it is due; true when it was raised.
  bool checkComment();
  bool checkShare();
  bool checkUpgrade();

  // Counts a finished game, then raises the rating prompt or else the share prompt if due.
  bool gameOverAndCheck();
  // Counts a game without any prompt.
  void addGameCount();

  // The player has rated: pays the rating reward and remembers its key, both in one save when
  // the reward's grant saves.
  void commentEnd();
  // Runs the game-side share action; false when none is installed.
  bool shareGame();
  // The share flow has ended: pays the share reward on success and remembers the key either way.
  void shareEnd(bool success);
  // The platform reports a share with its text: the game-side action, else the platform's simple
  // share of a non-empty text, and the share counts as done.
  void shareGameHandle(const std::string& shareText);

  // Writes the counters to the settings store and flushes it.
  void saveData();

  // Downloads an ad picture into the ad picture folder unless it is there or already on its way.
  void downloadImg(const std::string& url);
  // Reads a received document into every section, the channel's own member over them, and the
  // version switch; asks for no picture. False, and nothing changes, when it is no usable
  // document (not JSON, too deep, too long, not an object).
  bool readDocument(const std::string& text);

  bool getIsEnable() const { return isEnable_; }
  WQCommentData* getCommentData() { return &commentData_; }
  WQShareData* getShareData() { return &shareData_; }
  WQUpdateData* getUpdateData() { return &updateData_; }
  std::string getConfigUrl() const { return configUrl_; }
  std::int32_t getGameCount() const { return gameCount_; }
  bool getIsRequesting() const { return isRequesting_; }

 private:
  void requestDocument();
  void handleDocument(const ov::HttpResponse& response);
  void handleImg(const std::string& url, const ov::HttpResponse& response);
  void countGame();
  void payReward(std::uint32_t gold) const;
  // Puts the counters into the settings store without flushing it.
  void writeEntries() const;
  bool isDue(std::uint32_t baseCount, std::uint32_t interval) const;

  std::string configUrl_;
  bool isRequesting_ = false;
  bool isEnable_ = false;
  std::int32_t gameCount_ = 0;
  std::string lastCommentKey_;
  std::string lastShareKey_;
  std::function<void(int)> extraRewardCallback_;
  std::function<void()> shareCallback_;
  std::vector<std::string> downloadingUrls_;  // in the order asked for
  WQCommentData commentData_;
  WQShareData shareData_;
  WQUpdateData updateData_;
  // Completions hold a weak view of this, so a released manager never receives them.
  std::shared_ptr<WQConfigManager*> alive_;
};
