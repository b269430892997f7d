// Text and file helpers of the operations layer: version comparison, localised member names and
// where downloaded ad pictures live.
#pragma once

#include <string>
#include <vector>

class WQConfigUtils {
 public:
  // The text after the last "/" of url; empty when url is empty or has no "/".
  static std::string parseFileNameFromUrl(const std::string& url);

  // The ad picture folder: the writable directory + "wq_ad_imgs/".
  static std::string getAdImgFolder();

  // The name the picture of url is kept under in the ad picture folder: sixteen hexadecimal
  // digits of a hash of the whole URL, query included. Two addresses never share a file, and
  // nothing of an address (a "..", a slash, a control character) reaches the file system.
  static std::string adImgName(const std::string& url);

  // Where the picture of url is kept in the ad picture folder; empty for an empty url.
  static std::string getAdImgPath(const std::string& url);

  // True when url is empty; otherwise whether its picture is in the ad picture folder.
  static bool isImgDownloaded(const std::string& url);

  // key + "_en" on an English device, key + "_zh" on a Chinese one, otherwise key unchanged.
  static std::string converToLocalKey(const std::string& key);

  // True for an http:// or https:// link (any letter case) with something after the scheme:
  // the only links the game hands to the browser (the engine's one rule, isWebUrl).
  static bool isWebLink(const std::string& url);

  // The pieces of text between occurrences of delimiter, in order. Empty pieces between two
  // delimiters are kept, nothing follows a trailing delimiter, an empty text gives no pieces.
  // delimiter must not be empty.
  static std::vector<std::string> wqSplit(const std::string& text, const std::string& delimiter);

  // True when every character is a decimal digit (also for an empty text).
  static bool wqIsAllNum(const std::string& text);

  // Compares dotted versions piece by piece: positive when a is newer than b, negative when older,
  // 0 when equal. An empty a counts as newest, then an empty b as newest; pieces that are not both
  // numbers are passed over; when every compared piece is equal, more pieces is newer.
  static int compareVersions(const std::string& a, const std::string& b);
};
