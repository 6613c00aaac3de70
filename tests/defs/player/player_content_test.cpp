/*
 * Checks the player's level table, the upgrade track and the experience that stages pay.
 * PlayerContent loads the game's content and fails on any load error that belongs to this layer.
 * TrackAuthoring instead loads a small track and two level tables with deliberate mistakes, for
 * the editing steps and for CheckPlayerRules. Both work on a copy of the track, because the
 * records in the database are const while validating, sorting and reassigning change it.
 */
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/items_kinds.h"
#include "defs/player/player_kinds.h"
#include "defs/player/player_level_up_config.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using ::testing::ElementsAre;

class PlayerContent : public ::testing::Test {
  protected:
    PlayerContent() : database(kinds) {
        // Upgrade rounds of stages name in-run cards, which need the units' kinds and what those name.
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterStagesKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterPlayerKinds(kinds);
        // The result is not checked, because references to kinds of higher layers stay dangling
        // and count as errors. The loop below leaves those out and reports the rest.
        database.Load(QUORVANE_TEST_CONTENT);
        for (const ContentError& error : test::ErrorsOfThisLayer(database))
            ADD_FAILURE() << error.ToString();
    }

    KindRegistry kinds;
    ContentDatabase database;
};

TEST_F(PlayerContent, TheTableAndTheTrackKeepTheirRulesAndTheTrackIsInLevelOrder) {
    for (const ContentError& error : CheckPlayerRules(database))
        ADD_FAILURE() << error.ToString();
    // The sizes are asserted because front() below needs a record to be there.
    ASSERT_EQ(database.All<PlayerLevelUpConfig>().size(), 1u);
    ASSERT_EQ(database.All<PlayerUpgradesConfig>().size(), 1u);
    PlayerUpgradesConfig track = *database.All<PlayerUpgradesConfig>().front();
    EXPECT_EQ(track.Upgrades().size(), 40u);
    // The marks that IsWrongOrder reads are set here, so this call has to come first.
    track.ValidateOrder();
    EXPECT_FALSE(track.IsWrongOrder());
    // Every step's level is reachable within the table before it repeats its last entry.
    const PlayerLevelUpConfig& levels = *database.All<PlayerLevelUpConfig>().front();
    // The last step stands for all of them, since the track has just been found to be in level
    // order.
    EXPECT_LT(track.Upgrades().back().RequiredLevel(), static_cast<int>(levels.LevelUpDataByLevel().size()));
}

// The stages of the stage list; the endless stage pays by the endless mode's own rewards.
TEST_F(PlayerContent, EveryStagePaysExperienceWonOrLost) {
    const StagesCollection& collection = *database.Find<StagesCollection>("stages.all");
    std::vector<const StageData*> stages;
    // The list holds pointers, so the four stage lists are walked without being copied.
    for (const StageList* list : {&collection.Stages(), &collection.LoopedStages(), &collection.HardStages(),
                                  &collection.HardLoopedStages()})
        for (const Ref<StageData>& stage : *list)
            stages.push_back(stage.Get());
    EXPECT_EQ(stages.size() + 1, database.All<StageData>().size()) << "every stage but the endless one";
    for (const StageData* stage : stages) {
        // Adds up the rewards whose item is of the experience kind. A cast from null gives null,
        // so a reward without an item counts for nothing.
        const auto experience = [](const Rewards& rewards) {
            int total = 0;
            for (const auto& reward : rewards)
                if (dynamic_cast<const ExperienceItemData*>(reward->InventoryItemData()))
                    total += reward->Amount();
            return total;
        };
        EXPECT_GT(experience(stage->DefeatRewards()), 0) << stage->Guid();
        // Winning has to pay strictly more than losing, and losing more than 0, so both pay.
        EXPECT_GT(experience(stage->VictoryRewards()), experience(stage->DefeatRewards())) << stage->Guid();
    }
}

class TrackAuthoring : public ::testing::Test {
  protected:
    TrackAuthoring() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterPlayerKinds(kinds);
        Write("items/coins.json", R"({"guid": "item.coins"})");
        // The steps stand at levels 4, 2, 2 and 7. The third has no modifier and a price of 0, the
        // fourth a price without an item. The load accepts all this, and also modifiers that no
        // record defines, so such mistakes are left to the rules.
        Write("player_upgrades/t.json", R"({"guid": "track.t", "upgrades": [
            {"requiredLevel": 4, "modifier": "modifier.a", "price": {"inventoryItemData": "item.coins", "amount": 1}},
            {"requiredLevel": 2, "modifier": "modifier.b", "price": {"inventoryItemData": "item.coins", "amount": 1}},
            {"requiredLevel": 2, "modifier": "", "price": {"inventoryItemData": "item.coins", "amount": 0}},
            {"requiredLevel": 7, "modifier": "modifier.d", "price": {"amount": 1}}]})");
        Write("player_levels/empty.json", R"({"guid": "levels.empty"})");
        Write(
            "player_levels/zero.json",
            R"({"guid": "levels.zero", "levelUpDataByLevel": [{"experienceAmount": 5}, {"experienceAmount": -1}]})");
        EXPECT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
        // A copy, so that the tests can reorder it while the database keeps the authored order.
        track = *database.Find<PlayerUpgradesConfig>("track.t");
    }
    void Write(const std::string& file, const std::string& text) { folder.Write(file, text); }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const PlayerUpgradeData& step : track.Upgrades())
            levels.push_back(step.RequiredLevel());
        return levels;
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    PlayerUpgradesConfig track;
};

TEST_F(TrackAuthoring, OrderIsMarkedSortedAndReassigned) {
    track.ValidateOrder();
    EXPECT_TRUE(track.IsWrongOrder());
    EXPECT_FALSE(track.Upgrades()[0].IsWrongOrder());
    // Each step is compared with the one just before it: 2 after 4 is wrong, but the next 2 after
    // 2 is not, although it too is below 4. Equal levels are in order.
    EXPECT_TRUE(track.Upgrades()[1].IsWrongOrder());
    EXPECT_FALSE(track.Upgrades()[2].IsWrongOrder());

    track.SortElements();
    EXPECT_THAT(Levels(), ElementsAre(2, 2, 4, 7));
    EXPECT_EQ(track.Upgrades()[0].Modifier(), "modifier.b");  // a stable sort
    // Sorting clears the marks itself; ValidateOrder is not called again.
    EXPECT_FALSE(track.IsWrongOrder());

    // Has to exist before the call whose message it is to catch.
    log::Capture capture;
    track.ReconfigureRequiredLevels();
    // The new levels follow from the position and not from the old level: 2, 2, 4 and 7 become 3,
    // 3, 3 and 4.
    EXPECT_THAT(Levels(), ElementsAre(3, 3, 3, 4));
    EXPECT_TRUE(capture.Contains("Reconfigured Required Levels successfully."));
}

TEST_F(TrackAuthoring, TheRulesRejectLevelsThatCostNothingAndStepsWithoutModifierOrPrice) {
    std::vector<std::string> found;
    for (const ContentError& error : CheckPlayerRules(database))
        found.push_back(error.file + ": " + error.path);
    // One step can give several errors, as the third does for its modifier and its amount. The
    // wrong order of the track is not among them; ValidateOrder is what finds it. In levels.zero
    // the first entry, with 5, passes and the -1 does not.
    EXPECT_THAT(found, ::testing::UnorderedElementsAre("levels.empty: levelUpDataByLevel",
                                                       "levels.zero: levelUpDataByLevel[1].experienceAmount",
                                                       "track.t: upgrades[2].modifier",
                                                       "track.t: upgrades[2].price.amount",
                                                       "track.t: upgrades[3].price.inventoryItemData"));
}

}  // namespace
}  // namespace quorvane
