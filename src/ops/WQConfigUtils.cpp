// Text and file helpers of the operations layer.
#include "ops/WQConfigUtils.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/net/UrlText.h"
#include "engine/storage/FileUtils.h"
#include "lib/text/DeviceLanguage.h"

namespace {

constexpr const char* kAdImgFolderName = "wq_ad_imgs";

// Numbers of up to nine digits subtract without overflow; longer ones only report which is larger.
constexpr std::size_t kExactDigits = 9;

std::string_view withoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

int digitValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// a − b for two texts of decimal digits, or only its sign when either is too long to subtract.
int compareDecimal(std::string_view a, std::string_view b) {
  a = withoutLeadingZeros(a);
  b = withoutLeadingZeros(b);
  if (a.size() <= kExactDigits && b.size() <= kExactDigits) return digitValue(a) - digitValue(b);
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  const int order = a.compare(b);
  return order == 0 ? 0 : (order > 0 ? 1 : -1);
}

}  // namespace

std::string WQConfigUtils::parseFileNameFromUrl(const std::string& url) {
  const std::size_t slash = url.rfind('/');
  if (slash == std::string::npos) return {};
  return url.substr(slash + 1);
}

std::string WQConfigUtils::getAdImgFolder() {
  return ov::FileUtils::getInstance()->getWritablePath() + kAdImgFolderName + "/";
}

// FNV-1a: the addresses come from the operators' own document, so a hash that spreads names
// well is enough; a collision would only show one of their pictures for another of theirs.
std::string WQConfigUtils::adImgName(const std::string& url) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : url) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  }
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name;
}

std::string WQConfigUtils::getAdImgPath(const std::string& url) {
  if (url.empty()) return {};
  return getAdImgFolder() + adImgName(url);
}

bool WQConfigUtils::isImgDownloaded(const std::string& url) {
  if (url.empty()) return true;
  return ov::FileUtils::getInstance()->isFileExist(getAdImgPath(url));
}

std::string WQConfigUtils::converToLocalKey(const std::string& key) {
  const std::string language = DeviceLanguage::code();
  if (language == "en" || language == "zh") return key + "_" + language;
  return key;
}

bool WQConfigUtils::isWebLink(const std::string& url) {
  return ov::isWebUrl(url);
}

std::vector<std::string> WQConfigUtils::wqSplit(const std::string& text,
                                                const std::string& delimiter) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t found = text.find(delimiter, start);
    if (found == std::string::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, found - start));
    start = found + delimiter.size();
  }
  return pieces;
}

bool WQConfigUtils::wqIsAllNum(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

int WQConfigUtils::compareVersions(const std::string& a, const std::string& b) {
  if (a.empty()) return 1;
  if (b.empty()) return -1;
  const std::vector<std::string> piecesA = wqSplit(a, ".");
  const std::vector<std::string> piecesB = wqSplit(b, ".");
  const std::size_t common = std::min(piecesA.size(), piecesB.size());
  for (std::size_t k = 0; k < common; ++k) {
    if (!wqIsAllNum(piecesA[k]) || !wqIsAllNum(piecesB[k])) continue;
    const int difference = compareDecimal(piecesA[k], piecesB[k]);
    if (difference != 0) return difference;
  }
  if (piecesA.size() == piecesB.size()) return 0;
  return piecesA.size() > piecesB.size() ? 1 : -1;
}
