// What logs may show of a URL: the credentials and the query values go, everything else stays as
// written.
#include <gtest/gtest.h>

#include <utility>

#include "engine/net/UrlText.h"

namespace {

// Runs tables of URLs through urlWithoutSecrets, which masks text for logs, and isWebUrl, which
// accepts only http and https addresses. Each row pairs an input with its expected result, and the
// input is printed on failure.
struct UrlCase {
  const char* url;
  const char* shown;
};

TEST(UrlTextTest, DropsTheCredentialsOfTheAuthorityAndTheValuesOfTheQuery) {
  // Credentials end at the last @ before the path or query, so a:b@c@host leaves host. A query
  // part without = is masked whole, since it may itself be the secret: ?flag&key=v#part becomes
  // ?*&key=*#*. Empty parts gain no star.
  const UrlCase cases[] = {
      {"http://user:pw@host/a.json", "http://host/a.json"},
      {"https://user@host:8080/x?q=1", "https://host:8080/x?q=*"},
      {"http://a:b@c@host/", "http://host/"},
      {"http://host/path@not-credentials", "http://host/path@not-credentials"},
      {"http://host?mail=a@b", "http://host?mail=*"},
      {"http://u:p@host", "http://host"},
      {"http://host/app/orevault/orevault.json?token=s3cret&channel=web",
       "http://host/app/orevault/orevault.json?token=*&channel=*"},
      {"http://host/a?flag&key=v#part", "http://host/a?*&key=*#*"},
      {"http://host/a?s3cret", "http://host/a?*"},
      {"http://host/a?&x=1&", "http://host/a?&x=*&"},
      {"http://host/a?", "http://host/a?"},
      {"http://host/a#access_token=s3cret", "http://host/a#*"},
      {"http://host/a#frag?x=1", "http://host/a#*"},
      {"http://host/a#", "http://host/a#"},
      {"no scheme at all", "no scheme at all"},
      {"", ""},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(ov::urlWithoutSecrets(c.url), c.shown) << c.url;
}

// One rule on every side: the desktop's browser, the page's new tab and the fetches.
TEST(UrlTextTest, OnlyHttpAndHttpsInEitherCaseAreWebUrls) {
  const std::pair<const char*, bool> cases[] = {
      {"http://host/", true},   {"https://host/a", true},   {"HTTP://host/", true},
      {"HttpS://host/", true},  {"http://", false},         {"http:/host", false},
      {"file:///etc", false},   {"javascript:x()", false},  {"", false},
      {" http://host/", false}, {"httpx://host/", false},
  };
  for (const auto& [url, web] : cases) EXPECT_EQ(ov::isWebUrl(url), web) << url;
}

}  // namespace
