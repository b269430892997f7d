// The authority runs from "//" to the first "/", "?" or "#"; credentials end at its last "@". The
// query runs from the first "?" after the authority to the fragment's "#"; its fields are split
// at "&" and each keeps its name up to "=" (a field without one may be a bare token, and goes
// whole). The fragment goes whole: pages carry tokens there as well.
#include "engine/net/UrlText.h"

#include <algorithm>
#include <cctype>

namespace ov {
namespace {

constexpr std::string_view kHiddenValue = "*";

std::string withoutCredentials(std::string_view url, std::size_t& authorityEnd) {
  authorityEnd = 0;
  const std::size_t schemeEnd = url.find("//");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  const std::size_t authorityStart = schemeEnd + 2;
  authorityEnd = url.find_first_of("/?#", authorityStart);
  if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
  const std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
  const std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  authorityEnd -= at + 1;
  std::string shown(url.substr(0, authorityStart));
  shown += url.substr(authorityStart + at + 1);
  return shown;
}

std::string withoutQueryValues(std::string_view query) {
  std::string shown;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view field = query.substr(start, end - start);
    const std::size_t equals = field.find('=');
    if (start > 0) shown += '&';
    if (equals == std::string_view::npos) {
      if (!field.empty()) shown += kHiddenValue;
    } else {
      shown.append(field.substr(0, equals + 1)).append(kHiddenValue);
    }
    start = end + 1;
  }
  return shown;
}

}  // namespace

std::string urlWithoutSecrets(std::string_view url) {
  std::size_t authorityEnd = 0;
  std::string shown = withoutCredentials(url, authorityEnd);
  const std::size_t fragmentStart = shown.find('#', authorityEnd);
  if (fragmentStart != std::string::npos && fragmentStart + 1 < shown.size()) {
    shown.replace(fragmentStart + 1, std::string::npos, kHiddenValue);
  }
  const std::size_t queryStart = shown.find('?', authorityEnd);
  if (queryStart == std::string::npos || fragmentStart < queryStart) return shown;
  const std::size_t queryEnd = std::min(fragmentStart, shown.size());
  const std::string_view text(shown);
  return std::string(text.substr(0, queryStart + 1)) +
         withoutQueryValues(text.substr(queryStart + 1, queryEnd - queryStart - 1)) +
         std::string(text.substr(queryEnd));
}

// A scheme's letters may be of either case ("HTTP://" is http).
bool isWebUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
          return std::tolower(static_cast<unsigned char>(given)) == wanted;
        })) {
      return true;
    }
  }
  return false;
}

}  // namespace ov
