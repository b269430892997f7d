// The authority runs from "//" to the first "/", "?" or "#"; credentials end at its last "@".
#include "engine/net/UrlText.h"

namespace ov {

std::string urlWithoutCredentials(std::string_view url) {
  const std::size_t schemeEnd = url.find("//");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  const std::size_t authorityStart = schemeEnd + 2;
  std::size_t authorityEnd = url.find_first_of("/?#", authorityStart);
  if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
  const std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
  const std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  std::string shown(url.substr(0, authorityStart));
  shown += url.substr(authorityStart + at + 1);
  return shown;
}

bool isWebUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && url.starts_with(scheme)) return true;
  }
  return false;
}

}  // namespace ov
