// A rating or share reward and the key that stops its prompt from coming back reach the disk in
// the same write, so a stop at any moment after the reward loses neither.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GameData.h"
#include "data/GameDataKeys.h"
#include "data/SavedNumber.h"
#include "engine/storage/SettingsStore.h"
#include "ops/WQConfigManager.h"
#include "platform/GameFixture.h"
#include "platform/WQGameUtils.h"

namespace {

constexpr const char* kRewardsDocument = R"({
    "comment_setting": {"is_comment_enable": true, "comment_reward": 50, "comment_key": "k1"},
    "share_setting": {"is_share_enable": true, "share_reward_count": 30, "share_key": "s1"}})";

struct RewardCase {
  const char* name;
  const char* keyEntry;
  const char* key;
  unsigned reward;
  std::function<void(WQConfigManager&)> finish;
};

const RewardCase kRewardCases[] = {
    {"Rating", data_last_comment_key, "k1", 50, [](WQConfigManager& m) { m.commentEnd(); }},
    {"Share", data_last_share_key, "s1", 30, [](WQConfigManager& m) { m.shareEnd(true); }},
};

class RewardSaveTest : public testing::TestWithParam<RewardCase>, protected GameFixture {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    setUpGame(folder_.path());
  }
  void TearDown() override { tearDownGame(); }

  // The store file as a start after a stop right now would read it.
  ov::SettingsStore onDisk() const { return ov::SettingsStore(folder_.path() + "settings.store"); }

  ovtest::ScratchFolder folder_;
};

TEST_P(RewardSaveTest, TheGoldAndThePromptsKeyAreWrittenTogether) {
  const RewardCase& c = GetParam();
  const unsigned before = money();
  WQConfigManager* manager = WQConfigManager::getInstance();
  ASSERT_TRUE(manager->readDocument(kRewardsDocument));
  // The grant as the launch installs it, with a look at the disk the moment it is done.
  std::string keyAtGrant;
  int goldAtGrant = 0;
  manager->setExtraRewardCallback([&](int gold) {
    WQGameUtils::receiveExtraReward(gold);
    const ov::SettingsStore disk = onDisk();
    keyAtGrant = disk.getString(c.keyEntry);
    goldAtGrant = SavedNumber::decode(disk.getString(save_keys::kMoney));
  });
  c.finish(*manager);
  EXPECT_EQ(goldAtGrant, static_cast<int>(before + c.reward));
  EXPECT_EQ(keyAtGrant, c.key);

  // A stop before any other save point: the next start has the gold and no prompt to pay again.
  releaseGame();
  EXPECT_EQ(money(), before + c.reward);
  EXPECT_EQ(onDisk().getString(c.keyEntry), c.key);
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardSaveTest, testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
