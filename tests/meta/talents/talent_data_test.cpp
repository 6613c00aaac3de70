// What a talent's data alone answers: its levels, its modifier or rewards at a level, and its texts.

#include "meta/stats/base_modifier.h"
#include "meta/stats/player_stat_modifiers.h"
#include "talent_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// c0 holds three modifiers worth 10, 20 and 30. An index below the list reads the first and one
// above it the last, so -1 maps to 0 and 9 to 2. The comparisons are between pointers: the very
// same modifier comes back, not an equal one.
TEST(TalentDataTest, UpgradeLevelsReadTheirModifierClampedToTheList) {
    TalentWorld world;
    const auto& c0 = static_cast<const TalentUpgradeData&>(world.Talent("c0"));
    EXPECT_EQ(c0.MaxLevelIndex(), 2);
    const auto* first = dynamic_cast<const PlayerAddStatModifier*>(c0.GetModifierPerLevelIndex(0));
    ASSERT_NE(first, nullptr) << "a modifier without a kind adds to a castle stat";
    EXPECT_EQ(first->GetValue(), 10.0f);
    EXPECT_EQ(c0.GetModifierPerLevelIndex(-1), first);
    EXPECT_EQ(c0.GetModifierPerLevelIndex(9), c0.GetModifierPerLevelIndex(2));
    EXPECT_EQ(c0.GetDescription(2), c0.GetModifierPerLevelIndex(2)->GetDescription());
    EXPECT_FALSE(c0.GetDescription(2).empty());
}

// Index 7 is clamped to 2, whose reward names no item and is therefore described as Unknown. Lines
// have a newline between them and none at the end.
TEST(TalentDataTest, RewardLevelsListOneLinePerReward) {
    TalentWorld world;
    const auto& gold = static_cast<const TalentRewardData&>(world.Talent("gold"));
    EXPECT_EQ(gold.MaxLevelIndex(), 2);
    EXPECT_EQ(gold.GetDescription(0), "Stage Reward: +10 Coins");
    EXPECT_EQ(gold.GetDescription(1), "Stage Reward: +20 Coins\nStage Reward: +1 Gems");
    EXPECT_EQ(gold.GetDescription(7), "Stage Reward: +3 Unknown");
    const Rewards rewards = gold.GetRewards(1);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1]->InventoryItemData()->Guid(), "item.gems");
    EXPECT_EQ(rewards[1]->Amount(), 1);
}

// An empty list has no index to clamp to, so it needs its own answer: null, no rewards or an empty
// text. MaxLevelIndex is the level count minus one, hence -1.
TEST(TalentDataTest, TalentsWithoutLevelsHaveNothingToGiveOrSay) {
    const TalentUpgradeData upgrade;
    const TalentRewardData reward;
    EXPECT_EQ(upgrade.MaxLevelIndex(), -1);
    EXPECT_EQ(upgrade.GetModifierPerLevelIndex(0), nullptr);
    EXPECT_EQ(upgrade.GetDescription(0), "");
    EXPECT_EQ(reward.MaxLevelIndex(), -1);
    EXPECT_TRUE(reward.GetRewards(0).empty());
    EXPECT_EQ(reward.GetDescription(0), "");
    EXPECT_EQ(TalentRewardLevel().GetDescription(), "");
}

}  // namespace
}  // namespace quorvane::test
