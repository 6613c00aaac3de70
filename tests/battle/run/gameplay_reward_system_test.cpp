// The run's pending meta rewards: merged by item and rarity, granted once at the run's end, and doubled
// for a video without the player's experience.

#include "battle/run/gameplay_reward_system.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/inventory_item.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The economy fixture supplies the content, the inventory and the reward system that claims are
// paid into. As a base class it is built before run, which needs its rewards.
class GameplayRewards : public EconomyTest {
  protected:
    std::shared_ptr<Reward> Of(std::string_view guid, int amount, RarityType rarity = RarityType::COMMON) {
        return std::make_shared<Reward>(content.Item(guid), amount, RewardType::INVENTORY_ITEM, rarity);
    }
    // The lookup is dereferenced unchecked, so the guid must name an item the inventory lists.
    int Held(std::string_view guid) const { return inventory.GetItem(guid)->Amount(); }

    GameplayRewardSystem run{rewards};
};

TEST_F(GameplayRewards, PendingRewardsMergeByItemAndRarityAndAreGrantedOnlyWhenClaimed) {
    int changes = 0;
    Connection counting = run.OnRewardAdded.Connect([&] { ++changes; });
    run.AddReward(Of("item.coins", 10));
    run.AddReward({Of("item.coins", 5), Of("item.coins", 2, RarityType::RARE), Of("item.gems", 1)});
    // A batch raises the signal once, however many rewards it holds.
    EXPECT_EQ(changes, 2);
    // The three entries are 15 common coins (10 + 5), 2 rare coins and 1 gem. The pending amount
    // below adds up both rarities: 15 + 2 = 17.
    EXPECT_EQ(run.GetPendingRewards().size(), 3u);
    EXPECT_EQ(run.GetPendingAmount("item.coins"), 17);
    const int coinsBefore = Held("item.coins");

    run.ClaimRewards();
    EXPECT_EQ(Held("item.coins"), coinsBefore + 17);
    EXPECT_EQ(run.GetPendingAmount("item.coins"), 17);  // still pending: a run claims once
    EXPECT_FALSE(run.FinalRewards().empty());
}

TEST_F(GameplayRewards, TheDoubleGrantsTheClaimAgainWithoutExperience) {
    run.AddReward({Of("item.coins", 4), Of("item.xp", 30)});
    run.ClaimRewards();
    const Rewards bonus = run.GetDoubleRewardBonus();
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0]->InventoryItemData()->Guid(), "item.coins");
    // Read after the normal claim, so the difference below is the bonus alone.
    const int coinsBefore = Held("item.coins");
    run.ClaimDoubleRewards();
    EXPECT_EQ(Held("item.coins"), coinsBefore + 4);
}

TEST_F(GameplayRewards, ARestoredRunStartsFromTheSavedRewardsAlone) {
    run.AddReward(Of("item.gems", 3));
    // Restoring replaces the pending list; the gems added before it are gone.
    run.RestorePendingRewards({Of("item.coins", 6)});
    EXPECT_EQ(run.GetPendingAmount("item.gems"), 0);
    EXPECT_EQ(run.GetPendingAmount("item.coins"), 6);
}

}  // namespace
}  // namespace quorvane::test
