// What logs may show of a URL: the credentials go, everything else stays as written.
#include <gtest/gtest.h>

#include "engine/net/UrlText.h"

namespace {

struct UrlCase {
  const char* url;
  const char* shown;
};

TEST(UrlTextTest, DropsOnlyTheCredentialsOfTheAuthority) {
  const UrlCase cases[] = {
      {"http://user:pw@host/a.json", "http://host/a.json"},
      {"https://user@host:8080/x?q=1", "https://host:8080/x?q=1"},
      {"http://a:b@c@host/", "http://host/"},
      {"http://host/path@not-credentials", "http://host/path@not-credentials"},
      {"http://host?mail=a@b", "http://host?mail=a@b"},
      {"http://u:p@host", "http://host"},
      {"no scheme at all", "no scheme at all"},
      {"", ""},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(ov::urlWithoutCredentials(c.url), c.shown) << c.url;
}

}  // namespace
