// Device language codes and the file tags they map to.
#include <gtest/gtest.h>

#include "lib/text/DeviceLanguage.h"

namespace {

TEST(DeviceLanguageTest, KnownCodesMapToTheirTagsAndOthersToEnglish) {
  const struct {
    const char* code;
    const char* tag;
  } cases[] = {{"zh", "_zh."}, {"fr", "_fr."}, {"ru", "_ru."}, {"ko", "_ko."},
               {"ja", "_ja."}, {"en", "_en."}, {"de", "_en."}, {"", "_en."}};
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceLanguage::fileTag(DeviceLanguage::fromCode(c.code)), c.tag) << c.code;
  }
}

}  // namespace
