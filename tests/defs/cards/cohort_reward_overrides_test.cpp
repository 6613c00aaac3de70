// Cohort A's reward tables: stage chests, stage card bundles, daily, streak and endless rewards.

#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {
namespace {

// The config's methods return this local enum for a local chest type, so they can only be
// templates over the chest.
enum class ChestLook { Default = 0, Gold = 1, Dark = 2, Legendary = 3 };

// A stage chest as the stage chest system holds it.
struct StageChest {
    // Share of the castle's health the chest is earned at, from 0 to 1: the tests use 1 for full,
    // 0.5 for half and 0.25 for the lowest chest.
    float hp = 1;
    ChestLook look = ChestLook::Dark;
    std::vector<RewardData> rewards;
    float CastleHPPercent() const { return hp; }
    ChestLook ChestType() const { return look; }
    const std::vector<RewardData>& RewardsData() const { return rewards; }
};

using Lines = std::vector<std::pair<std::string, int>>;

class CohortRewardsTest : public ::testing::Test {
  protected:
    // Both registrations must come before Load. The result is only stored here, because a fatal
    // assertion cannot be used in a constructor; SetUp checks it.
    CohortRewardsTest() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        loaded = database.Load(std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() /
                               "tests/defs/cards/fixtures");
    }
    // A fatal failure in SetUp skips the test body, so no test reads lookups from content that did
    // not load.
    void SetUp() override { ASSERT_TRUE(loaded) << ToString(database.Errors()); }
    const UnitCardCohortConfig& Config() const {
        return *database.Find<UnitCardCohortConfig>("cards.rewards");
    }
    // Takes the item's short name and adds the "item." prefix, which LinesOf cuts off again.
    RewardData Data(const std::string& item, int amount) const {
        return RewardData(database.Find<InventoryItemData>("item." + item), amount);
    }
    // Flattens rewards to name and amount, in their order, so that a comparison covers the order
    // too. The 5 dropped characters are the "item." prefix: "item.coins" becomes "coins". A reward
    // without an item shows as "?" instead of being dereferenced.
    static Lines LinesOf(const Rewards& rewards) {
        Lines lines;
        for (const auto& reward : rewards)
            lines.emplace_back(
                reward->InventoryItemData() ? reward->InventoryItemData()->Guid().substr(5) : "?",
                reward->Amount());
        return lines;
    }

    // Must stay declared before the database, which is constructed from it.
    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

// Stages are counted from 0, so 9 is the tenth and 19 the twentieth, while 10 is an ordinary
// stage. The chest's health then decides the swap: full becomes legendary, half becomes gold with
// an epic card, and a quarter is left alone.
TEST_F(CohortRewardsTest, EveryTenthStagesFullHealthChestGivesALegendaryCardAndItsHalfHealthChestAnEpicOne) {
    const UnitCardCohortConfig& config = Config();
    // The epic cards are here to be taken away: the legendary swap drops them and leaves the
    // coins.
    const StageChest full{1, ChestLook::Dark, {Data("epic_cards", 2), Data("coins", 10)}};
    const StageChest half{0.5f, ChestLook::Default, {Data("coins", 10)}};
    const StageChest quarter{0.25f, ChestLook::Default, {Data("coins", 10)}};
    EXPECT_EQ(config.GetStageChestType(full, 9), ChestLook::Legendary);
    EXPECT_EQ(config.GetStageChestType(full, 10), ChestLook::Dark);
    EXPECT_EQ(config.GetStageChestType(half, 19), ChestLook::Gold);
    EXPECT_EQ(config.GetStageChestType(quarter, 9), ChestLook::Default) << "keeps its authored look";

    // HARD mode: the legendary swap without the rare card rebalancing.
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(full, false, 9, 0)),
              (Lines{{"coins", 10}, {"legendary_cards", 1}}));
    // The half-health chest had no cards, so the epic one is an addition after its coins.
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(half, false, 9, 1)),
              (Lines{{"coins", 10}, {"epic_cards", 1}}));
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(quarter, false, 9, 2)), (Lines{{"coins", 10}}));
    // NORMAL mode: the legendary chest takes the table without epic cards, the consolation chest the other.
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(full, true, 9, 0)),
              (Lines{{"legendary_cards", 1}, {"rare_cards", 1}, {"coins", 10}}));
    // In NORMAL mode the cards come before the rest of the chest, here the swapped card first and
    // then the rare cards of the row picked by the last argument.
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(half, true, 9, 1)),
              (Lines{{"epic_cards", 1}, {"rare_cards", 5}, {"coins", 10}}));
}

// A configuration that names none of the chest cards, with the default interval and amounts: no reward
// without an item is made, and a legendary chest keeps the epic cards it had.
TEST_F(CohortRewardsTest, ChestCardsThatTheConfigurationDoesNotNameAreNeverGranted) {
    const UnitCardCohortConfig& config = *database.Find<UnitCardCohortConfig>("cards.cohort_a");
    const StageChest full{1, ChestLook::Dark, {Data("epic_cards", 2), Data("coins", 10)}};
    const StageChest half{0.5f, ChestLook::Default, {Data("coins", 10)}};
    // The mode must make no difference. The stage is still a tenth one, so the swap is due and is
    // held back only because there is no card to give.
    for (const bool normal : {true, false}) {
        EXPECT_EQ(LinesOf(config.GetStageChestRewards(full, normal, 9, 2)),
                  (Lines{{"epic_cards", 2}, {"coins", 10}}));
        EXPECT_EQ(LinesOf(config.GetStageChestRewards(half, normal, 9, 1)), (Lines{{"coins", 10}}));
    }
}

TEST_F(CohortRewardsTest, NormalStageChestsLoseTheRemovedRewardsAndGetTheirTiersRareCards) {
    const UnitCardCohortConfig& config = Config();
    // The two coin lines differ only in amount, which shows that a removal matches item and amount
    // together: 50 goes and 40 stays.
    const StageChest chest{0.25f,
                           ChestLook::Default,
                           {Data("gems", 5), Data("coins", 50), Data("coins", 40), Data("rare_cards", 9)}};
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(chest, true, 3, 2)),
              (Lines{{"rare_cards", 3}, {"coins", 40}}))
        << "a removed reward needs its amount too; unlisted items end the list";
    // The chest's own 9 rare cards go even though row 3 has nothing to put in their place.
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(chest, true, 3, 3)), (Lines{{"coins", 40}}))
        << "past the table";
    EXPECT_EQ(LinesOf(config.GetStageChestRewards(chest, true, 1, 0)),
              (Lines{{"gems", 5}, {"coins", 50}, {"coins", 40}, {"rare_cards", 9}}))
        << "before the first overridden stage";
}

// The bundle of 4 becomes 7 or 2 at stage 1, depending on the last argument. Stage 3 has neither
// an entry nor the bonus, and stage 5 reaches its 7 through the bonus.
TEST_F(CohortRewardsTest, StageRunCardBundlesTakeTheStagesAmountsOrTheBonus) {
    const UnitCardCohortConfig& config = Config();
    const Rewards run = ToRewards({Data("card_bundle", 4), Data("coins", 30)});
    const Rewards stage1 = config.GetNormalStageRunRewards(run, 1, true);
    EXPECT_EQ(LinesOf(stage1), (Lines{{"card_bundle", 7}, {"coins", 30}}))
        << "an entry before the bonus stages";
    // The elements are pointers, so equality here means the same reward object and not merely an
    // equal one.
    EXPECT_EQ(stage1[1], run[1]) << "other rewards stay themselves";
    // The same run goes into each call below, so a change made in place would spoil the amounts
    // that the later calls start from.
    EXPECT_EQ(run[0]->Amount(), 4) << "a clone changed";
    EXPECT_EQ(LinesOf(config.GetNormalStageRunRewards(run, 1, false)),
              (Lines{{"card_bundle", 2}, {"coins", 30}}));
    EXPECT_EQ(config.GetNormalStageRunRewards(run, 3, true), run) << "the list itself";
    EXPECT_EQ(LinesOf(config.GetNormalStageRunRewards(run, 5, true)),
              (Lines{{"card_bundle", 7}, {"coins", 30}}));
}

// Each lookup is tried with a key that has an entry and one that has none. What a miss looks like
// differs: a false result for daily and placement rewards, a null pointer for streak milestones
// and an empty list for the endless bonus.
TEST_F(CohortRewardsTest, DailyStreakAndEndlessOverridesMatchTheirEntries) {
    const UnitCardCohortConfig& config = Config();
    EXPECT_EQ(LinesOf(*config.TryGetDailyRewardOverride(1, 3)), (Lines{{"rare_cards", 4}}));
    // The numbers of the line above swapped, so a lookup that mixed up its two arguments would be
    // caught.
    EXPECT_FALSE(config.TryGetDailyRewardOverride(3, 1));
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(config.TryGetDailyStreakMilestoneOverride(2), nullptr);
    EXPECT_EQ(config.TryGetDailyStreakMilestoneOverride(2)->at(0).Amount(), 1);
    EXPECT_EQ(config.TryGetDailyStreakMilestoneOverride(1), nullptr);
    EXPECT_EQ(LinesOf(config.GetEndlessMilestoneBonusRewards(10)),
              (Lines{{"rare_cards", 2}, {"coins", 100}}));
    EXPECT_TRUE(config.GetEndlessMilestoneBonusRewards(30).empty());
    EXPECT_EQ(LinesOf(*config.TryGetEndlessPlacementRewardOverride(3)), (Lines{{"epic_cards", 2}}));
    EXPECT_FALSE(config.TryGetEndlessPlacementRewardOverride(4));
}

}  // namespace
}  // namespace quorvane::test
