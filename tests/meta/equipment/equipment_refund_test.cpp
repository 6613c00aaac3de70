/*
 * Checks what is paid back for level-ups and how a claim resets the level. GetRefundItems only
 * works out the rewards; LevelDownAndClaimRefunds grants them through the reward system and then
 * sets the level to zero. The level is shared by an equipment type, so a refund asked through one
 * weapon covers the levels gained through another, at the prices of the asking item's rarity.
 */
#include "equipment_fixture.h"
#include "meta/equipment/equipment_upgrade_refund_system.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the rewards, so the tests also pin which item comes first and that each item
// has a single line.
std::vector<std::pair<std::string, int>> Lines(const Rewards& rewards) {
    std::vector<std::pair<std::string, int>> lines;
    for (const auto& reward : rewards)
        lines.emplace_back(reward->InventoryItemData()->Guid(), reward->Amount());
    return lines;
}

class EquipmentRefundTest : public EquipmentTest {
  protected:
    // Must stay above refund: members are built in the order of declaration, and refund takes
    // grants.rewards.
    EquipmentRewards grants{content, inventory};
    EquipmentUpgradeRefundSystem refund{equipment, grants.rewards};
};

TEST_F(EquipmentRefundTest, TheRefundAddsUpEveryLevelsPriceAtTheAskingItemsRarity) {
    const EquipmentItemPtr common = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr epic = Own("equipment.axe", RarityType::EPIC);
    EXPECT_THAT(refund.GetRefundItems(*common), IsEmpty()) << "nothing at level 0";
    // More than the levels cost, so the sword's top level of 3 ends MaxLevelUp and not a lack of
    // coins.
    Give(1000, 0, 100);
    equipment.MaxLevelUp(*common);  // paid at COMMON prices: 10 + 20 + 30 coins
    ASSERT_EQ(common->Level(), 3);
    EXPECT_EQ(Held("item.coins"), 940);

    EXPECT_THAT(Lines(refund.GetRefundItems(*common)),
                ElementsAre(std::pair("item.coins", 60), std::pair("item.whetstone", 6)));
    // Levels 0, 1 and 2 of the EPIC row, the last one clamped to the row's second entry.
    EXPECT_THAT(Lines(refund.GetRefundItems(*epic)),
                ElementsAre(std::pair("item.coins", 500), std::pair("item.gems", 5),
                            std::pair("item.whetstone", 15)));
}

TEST_F(EquipmentRefundTest, TheClaimPaysBackThenSetsTheWholeTypeToZero) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::COMMON);
    // Sets the level without paying. The refund still comes to 10 + 20 coins and 1 + 2 whetstones,
    // since it is computed from the level and not from past payments.
    sword->SetLevel(2);
    equipment.ClearDirty();
    // -1 would remain if the handler never ran.
    int coinsWhenLevelled = -1;
    const Connection levelled =
        axe->OnLevelChanged.Connect([&](EquipmentItem&) { coinsWhenLevelled = Held("item.coins"); });
    Record();
    refund.LevelDownAndClaimRefunds(*axe, RewardDisplayMode::NONE);
    EXPECT_EQ(Held("item.coins"), 30);
    EXPECT_EQ(Held("item.whetstone"), 3);
    EXPECT_EQ(coinsWhenLevelled, 30) << "claimed before the level-down";
    EXPECT_EQ(sword->Level(), 0);
    EXPECT_EQ(axe->Level(), 0);
    EXPECT_TRUE(equipment.IsDirty());
    // One event for the whole type, although two items changed their level.
    EXPECT_THAT(events, ElementsAre("changed"));
    EXPECT_THAT(grants.analytics.tracked, IsEmpty()) << "no economy transaction";
    EXPECT_THAT(grants.presenter.shown, IsEmpty());
}

}  // namespace
}  // namespace quorvane::test
