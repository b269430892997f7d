// The remote configuration manager.
#include "ops/WQConfigManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "ops/AdPictureCheck.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigDocument.h"
#include "ops/WQConfigPlatform.h"
#include "ops/WQConfigUtils.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "ops/WQJsonFields.h"

namespace {

// Carries the remote configuration from request to effect: the reply is parsed, read into the
// section records and ad managers, and the pictures they list are fetched into a folder.
// Separately it counts games, compares the count and the remembered keys with those records and
// raises a prompt; the end of a rating or share flow stores the current key and pays the reward.
// Both paths share the records, so a check made before a document arrives works with their
// starting values.
constexpr const char* kLogSubsystem = "ad";
constexpr long kConnectTimeoutSeconds = 15;
constexpr long kDocumentTimeoutSeconds = 30;
constexpr long kImgTimeoutSeconds = 60;
constexpr std::size_t kMaxImgBytes = 8 * 1024 * 1024;

// Every record of the document in the order they read it and are switched off.
void readSections(const rapidjson::Value& root, WQConfigManager& manager) {
  manager.getCommentData()->setDataByJsonValue(root);
  manager.getShareData()->setDataByJsonValue(root);
  manager.getUpdateData()->setDataByJsonValue(root);
  WQChannelData::getInstance()->setDataByJsonValue(root);
  WQDialogAdManager::getInstance()->setDataByJsonValue(root);
  WQBtnAdManager::getInstance()->setDataByJsonValue(root);
  WQInterstitialManager::getInstance()->setDataByJsonValue(root);
}

// An info line about one picture URL, built only when info lines are written.
void logPicture(std::string_view what, const std::string& url) {
  if (!ov::isLogVerbose()) return;
  ov::logInfo(kLogSubsystem, std::string(what) + ov::urlWithoutSecrets(url));
}

// For the comment and channel records true means off, despite the method's name. A section read
// afterwards could turn their flags on again, so this runs after the last read.
void switchSectionsOff(WQConfigManager& manager) {
  manager.getCommentData()->setWQIsEnable(true);
  manager.getShareData()->setWQIsEnable(true);
  manager.getUpdateData()->setWQIsEnable(true);
  WQChannelData::getInstance()->setWQIsEnable(true);
  WQDialogAdManager::getInstance()->setWQIsEnable(true);
  WQBtnAdManager::getInstance()->setWQIsEnable(true);
  WQInterstitialManager::getInstance()->setWQIsEnable(true);
}

}  // namespace

std::string WQConfigManager::makeConfigUrl(const std::string& server) {
  if (server.empty()) return {};
  // A query or fragment of the server setting (a token, say) goes after the document's path,
  // or the path would land inside it and the document would never be found.
  const std::size_t tail = server.find_first_of("?#");
  std::string base = server.substr(0, tail);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The path starts with a slash, which is why trailing ones were removed: "host/?t=1" becomes
  // "host", then the path, then "?t=1".
  return base + kConfigPath + (tail == std::string::npos ? std::string() : server.substr(tail));
}

WQConfigManager::WQConfigManager() : alive_(std::make_shared<WQConfigManager*>(this)) {
  const ov::SettingsStore* store = ov::SettingsStore::getInstance();
  // The fallback "nil" differs from the comment record's starting key "null", so on a fresh store
  // a document that enables the prompt without naming a key can still raise it.
  lastCommentKey_ = store->getString(data_last_comment_key, "nil");
  lastShareKey_ = store->getString(data_last_share_key, "nil");
  gameCount_ = store->getInt(data_game_count_key, 0);
  // This saves at once, so the three values must be loaded first, or the stored keys would be
  // overwritten with empty text. A fresh store goes from 0 to 1 here.
  countGame();
}

WQConfigManager::~WQConfigManager() = default;

void WQConfigManager::initWithConfigUrl(const std::string& url) {
  if (url.empty() || url == configUrl_) return;
  configUrl_ = url;
  if (isRequesting_) return;
  requestDocument();
}

void WQConfigManager::requestDocument() {
  isRequesting_ = true;
  ov::HttpRequest request;
  request.url = configUrl_;
  request.connectTimeoutSeconds = kConnectTimeoutSeconds;
  request.totalTimeoutSeconds = kDocumentTimeoutSeconds;
  // The download limit equals the parser's, so a body within it is not refused for size later.
  request.maxBodyBytes = WQConfigDocument::kMaxBytes;
  // A captured this would dangle if the manager were released during the request. The weak pointer
  // then fails to lock and the reply is dropped.
  request.onComplete = [alive = std::weak_ptr(alive_)](const ov::HttpResponse& response) {
    if (const auto self = alive.lock()) (*self)->handleDocument(response);
  };
  ov::HttpClient::getInstance()->send(std::move(request));
}

void WQConfigManager::handleDocument(const ov::HttpResponse& response) {
  // Cleared before the outcome is looked at, so a failed request does not block the next URL.
  isRequesting_ = false;
  if (!response.succeeded) {
    ov::logWarning("config", "configuration document not received from " +
                                 ov::urlWithoutSecrets(configUrl_) + ": " + response.error);
    return;
  }
  if (!readDocument(response.body)) return;

  // The managers know their picture URLs only once the document has been read, so this follows
  // readDocument.
  for (const std::string& url : WQBtnAdManager::getInstance()->getAllAdImgUrl()) downloadImg(url);
  for (const std::string& url : WQInterstitialManager::getInstance()->getAllAdImgUrl()) {
    downloadImg(url);
  }
  // Pictures already in the folder start no download and never reach the same call in handleImg,
  // so the status is checked here too.
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
}

bool WQConfigManager::readDocument(const std::string& text) {
  rapidjson::Document document;
  if (!WQConfigDocument::parse(text, document)) return false;

  // The whole document is read first and the channel's member second; since absent members keep
  // their value, the second read replaces only what it carries.
  readSections(document, *this);
  // A channel's own member overrides, for that channel only, the sections it carries.
  if (const rapidjson::Value* channel =
          WQJsonFields::findSection(document, WQConfigPlatform::getChannelId())) {
    readSections(*channel, *this);
  }
  const std::string disableVersion = WQChannelData::getInstance()->getDisableVersion();
  // Equality is by numeric pieces and needs the same number of them: "1.02.0" matches "1.2.0", but
  // "1.2" does not. The test comes after both reads because the channel may name its own version.
  if (WQConfigUtils::compareVersions(disableVersion, WQConfigPlatform::getAppVersion()) == 0) {
    isEnable_ = true;
    switchSectionsOff(*this);
  }
  return true;
}

void WQConfigManager::downloadImg(const std::string& url) {
  if (url.empty()) return;
  if (WQConfigUtils::isImgDownloaded(url)) {
    logPicture("图片已经下载完成：", url);
    return;
  }
  if (WQConfigUtils::getAdImgPath(url).empty()) {
    ov::logWarning(kLogSubsystem, "picture not downloaded, its URL names no plain file: " +
                                      ov::urlWithoutSecrets(url));
    return;
  }
  for (const std::string& downloading : downloadingUrls_) {
    logPicture("正在下载中的图片-----", downloading);
  }
  // Two ads can share one picture; the second request for the same URL stops here while the first
  // is under way.
  if (std::find(downloadingUrls_.begin(), downloadingUrls_.end(), url) != downloadingUrls_.end()) {
    return;
  }
  logPicture("下载图片------>", url);
  downloadingUrls_.push_back(url);
  ov::HttpRequest request;
  request.url = url;
  request.connectTimeoutSeconds = kConnectTimeoutSeconds;
  request.totalTimeoutSeconds = kImgTimeoutSeconds;
  request.maxBodyBytes = kMaxImgBytes;
  request.onComplete = [alive = std::weak_ptr(alive_), url](const ov::HttpResponse& response) {
    if (const auto self = alive.lock()) (*self)->handleImg(url, response);
  };
  ov::HttpClient::getInstance()->send(std::move(request));
}

void WQConfigManager::handleImg(const std::string& url, const ov::HttpResponse& response) {
  // Removed on every outcome, so a picture that failed can be asked for again.
  std::erase(downloadingUrls_, url);
  if (!response.succeeded) {
    ov::logWarning(kLogSubsystem, "picture not downloaded: " + ov::urlWithoutSecrets(url) + " (" +
                                      response.error + ")");
    return;
  }
  std::string problem;
  if (!isAcceptableAdPicture(response.body, problem)) {
    ov::logWarning(kLogSubsystem,
                   "picture not kept: " + ov::urlWithoutSecrets(url) + " (" + problem + ")");
    return;
  }
  const ov::FileUtils* files = ov::FileUtils::getInstance();
  if (!files->createDirectory(WQConfigUtils::getAdImgFolder())) return;
  // Written beside the folder's files and renamed into place, so a half-written picture is never
  // taken for a downloaded one.
  if (!files->writeFileAtomically(WQConfigUtils::getAdImgPath(url), response.body)) return;
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
}

void WQConfigManager::setExtraRewardCallback(std::function<void(int)> callback) {
  extraRewardCallback_ = std::move(callback);
}

void WQConfigManager::setShareCallback(std::function<void()> callback) {
  shareCallback_ = std::move(callback);
}

void WQConfigManager::countGame() {
  // A damaged store could hold the largest count; counting stops there instead of overflowing.
  if (gameCount_ < INT32_MAX) ++gameCount_;
  saveData();
}

void WQConfigManager::addGameCount() {
  countGame();
}

bool WQConfigManager::isDue(std::uint32_t baseCount, std::uint32_t interval) const {
  // Widened to 64 bits because mixing the signed count with the unsigned base would wrap: 3 games
  // against a base of 5 gives -2, not 4294967294.
  const std::int64_t sinceBase = static_cast<std::int64_t>(gameCount_) - baseCount;
  // With no interval the prompt is due once, exactly at the base count; this also avoids a
  // division by zero below.
  if (interval == 0) return sinceBase == 0;
  return sinceBase % static_cast<std::int64_t>(interval) == 0;
}

bool WQConfigManager::checkComment() {
  if (!commentData_.getIsCommentEnable()) return false;
  // A key equal to the stored one means this prompt was already completed; a new key in the
  // document makes it eligible again. Raising the prompt stores nothing, commentEnd does.
  if (commentData_.getCommentKey() == lastCommentKey_) return false;
  if (!isDue(commentData_.getBaseGameCount(), commentData_.getCommentIntervalCount())) {
    return false;
  }
  WQConfigPlatform::showCommentDialog(commentData_.getCommentInfo());
  return true;
}

bool WQConfigManager::checkShare() {
  if (!shareData_.getIsShareEnable()) return false;
  if (shareData_.getShareKey() == lastShareKey_) return false;
  if (!isDue(shareData_.getShareBaseGameCount(), shareData_.getShareIntervalCount())) return false;
  WQConfigPlatform::showShareDialog(shareData_.getShareInfo(), shareData_.getShareUrl());
  return true;
}

bool WQConfigManager::checkUpgrade() {
  if (!updateData_.getIsEnableUpdate()) return false;
  // Pieces compare as numbers, so an offered "1.10.0" beats an installed "1.9.0". Equal or older
  // versions raise nothing.
  if (WQConfigUtils::compareVersions(updateData_.getUpdateVersion(),
                                     WQConfigPlatform::getAppVersion()) <= 0) {
    return false;
  }
  WQConfigPlatform::showWebDialog(updateData_.getUpdateMsg(), updateData_.getUpdateUrl(),
                                  updateData_.getIsForceUpdate());
  return true;
}

bool WQConfigManager::gameOverAndCheck() {
  // Counted before the checks, so the game just finished is included: with a base of 100, the
  // hundredth raises the prompt.
  countGame();
  // The share check is skipped once the rating prompt is raised, so one game brings at most one of
  // them.
  return checkComment() || checkShare();
}

void WQConfigManager::payReward(std::uint32_t gold) const {
  if (!extraRewardCallback_) return;
  // The grant takes an int; a larger reward from the document is paid as the largest int, never
  // as a negative amount.
  extraRewardCallback_(static_cast<int>(std::min<std::uint32_t>(gold, INT_MAX)));
}

// The key goes into the store before the reward is paid, so the grant's own save writes the gold
// and the key together: no stop can keep the one without the other.
void WQConfigManager::commentEnd() {
  lastCommentKey_ = commentData_.getCommentKey();
  writeEntries();
  payReward(commentData_.getCommentReward());
  // Still needed when no callback is installed or the grant does not save: writeEntries alone does
  // not flush.
  saveData();
}

bool WQConfigManager::shareGame() {
  if (!shareCallback_) return false;
  shareCallback_();
  return true;
}

void WQConfigManager::shareEnd(bool success) {
  // Stored after a failed share too, so checkShare stays silent until the document brings another
  // key.
  lastShareKey_ = shareData_.getShareKey();
  writeEntries();
  if (success) payReward(shareData_.getShareRewardCount());
  saveData();
}

void WQConfigManager::shareGameHandle(const std::string& shareText) {
  // With a game-side action installed, neither reward nor key is handled here; that waits for a
  // call to shareEnd.
  if (shareGame()) return;
  if (!shareText.empty()) WQConfigPlatform::simpleShareGame(shareText);
  shareEnd(true);
}

void WQConfigManager::saveData() {
  writeEntries();
  ov::SettingsStore::getInstance()->flush();
}

void WQConfigManager::writeEntries() const {
  ov::SettingsStore* store = ov::SettingsStore::getInstance();
  store->setString(data_last_comment_key, lastCommentKey_);
  store->setString(data_last_share_key, lastShareKey_);
  store->setInt(data_game_count_key, gameCount_);
}
