// The shipped arena's opponents over the game's own content: in every tier the opponent, played through
// the match's steps (dealt a card for each of the player's picks, opening slots with a token a round and
// placing its hand), builds a board that grows, merges and is buffed, dropping few cards; and each tier's
// opponent is stronger than the one below.

#include "battle/arena/opponent_match.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/templates/template_board.h"
#include "defs/buildings/base_building_data.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

// Outcomes of the cards played. A card that was played but fits no outcome raises dealt alone, so
// the other four need not add up to it.
struct BoardTally {
    int dealt = 0;
    int placed = 0;
    int merged = 0;
    int buffed = 0;
    int dropped = 0;
};

// The sum over the whole board, so that a merge shows as a rise without knowing which building
// took it.
int Levels(const ArenaEnemyController& controller) {
    int levels = 0;
    for (const BaseBuilding* building : controller.EnemyBuildingRepository().Buildings())
        levels += building->Runtime().LevelIndex();
    return levels;
}

// Kinds whose cards are tallied as buffs, whatever they do to the board's size or levels.
bool IsBuffKind(BuildingType type) {
    return type == BuildingType::BUFF || type == BuildingType::RESOURCE_BUFF ||
           type == BuildingType::POWER_UP || type == BuildingType::LEVEL_UP;
}

// Ten rounds of the tier's opponent, from the tier's rating, past the first matches.
BoardTally PlayTier(const ArenaTierData& tier, std::uint32_t seed) {
    const ArenaConfig& config = Shipped<ArenaConfig>("arena.config");
    OpponentMatch match(config, Shipped<BuildingDataCollection>("buildings.all"),
                        Shipped<GameplayInventoryCollection>("gameplay_inventory.run"),
                        Shipped<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid"),
                        Shipped<CastleBuildingData>("building.castle"), seed);
    // The seed also picks the last result: 8 is even and plays after a win, 3 after a loss, so the
    // two runs of a tier draw on different strategy lists.
    match.Start(tier.RequiredRating() + tier.LoseRating(), 10, seed % 2 == 0);
    ArenaEnemyController& controller = *match.controller;
    EXPECT_NE(controller.ActiveStrategy(), nullptr);
    BoardTally tally;
    int played = 0;
    // The signal tells a played card from a dropped one, since both leave the hand. The lambda
    // holds played by reference, so the counter has to outlive the placements.
    Connection effect = controller.EnemyPlacementSystem().OnBuildingPlaced.Connect([&played] { ++played; });
    for (int round = 0; round < 10; ++round) {
        for (int pick = 0; pick < config.GetCardsForRound(round); ++pick)
            controller.ReceiveRandomCard();
        controller.ReceiveShards(1);
        // Opens slots until refused; with one token a round that is one slot at most, and none
        // once the grid is full.
        while (controller.TryExpandRandomSlot()) {
        }
        controller.PreparePendingBuildings();
        while (controller.EnemyHand().PendingBuildingsCount() > 0) {
            // Card, building count and levels are read before placing, because the outcome is
            // judged by comparing the board with its state just before.
            const BuildingCard card = controller.EnemyHand().GetPendingBuildings().front();
            const BaseBuildingData* data = card->UpgradeData().BaseBuildingData();
            const std::size_t buildings = controller.EnemyBuildingRepository().Buildings().size();
            const int levels = Levels(controller);
            // Reset for each card, or an earlier placement would hide a later drop.
            played = 0;
            controller.PlaceNextBuilding();
            ++tally.dealt;
            // The order of the tests matters. Buffs are asked for before the level check, as a
            // LEVEL_UP card may raise a level and would then pass for a merge. The null check lets
            // a card without building data fall through to the board comparisons.
            if (played == 0)
                ++tally.dropped;
            else if (data != nullptr && IsBuffKind(data->BuildingType()))
                ++tally.buffed;
            else if (controller.EnemyBuildingRepository().Buildings().size() > buildings)
                ++tally.placed;
            else if (Levels(controller) > levels)
                ++tally.merged;
        }
        match.waves.AdvanceRound();
    }
    return tally;
}

TEST(ArenaShippedOpponents, InEveryTierTheOpponentBuildsMergesAndBuffsDroppingFewCards) {
    const auto& tiers = Shipped<ArenaConfig>("arena.config").Tiers();
    // Fatal, so that a missing tier stops the test instead of shortening the loop below unnoticed.
    ASSERT_EQ(tiers.size(), 5u);
    BoardTally all;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        for (std::uint32_t seed : {3u, 8u}) {
            SCOPED_TRACE(tiers[i]->Guid() + " seed " + std::to_string(seed));
            const BoardTally tally = PlayTier(*tiers[i], seed);
            EXPECT_GE(tally.placed, 4);
            EXPECT_GE(tally.merged + tally.buffed, 2);
            // At most one card in five may be dropped, written as a product to avoid integer
            // division: 4 of 20 passes with 20 <= 20, 5 of 20 fails with 25.
            EXPECT_LE(tally.dropped * 5, tally.dealt) << tally.dropped << " of " << tally.dealt << " dropped";
            all.dealt += tally.dealt;
            all.placed += tally.placed;
            all.merged += tally.merged;
            all.buffed += tally.buffed;
            all.dropped += tally.dropped;
        }
    }
    // A single run may reach its two with merges alone or buffs alone, so these totals over all
    // ten runs make sure that both really occur.
    EXPECT_GT(all.merged, 0);
    EXPECT_GT(all.buffed, 0);
    // Stored with the test's result in GoogleTest's report, so the balance can be read there even
    // when the test passes.
    RecordProperty("tally", std::to_string(all.dealt) + " dealt, " + std::to_string(all.placed) +
                                " placed, " + std::to_string(all.merged) + " merged, " +
                                std::to_string(all.buffed) + " buffs, " + std::to_string(all.dropped) +
                                " dropped");
}

TEST(ArenaShippedOpponents, EachTiersOpponentIsStrongerThanTheOneBelow) {
    const auto& tiers = Shipped<ArenaConfig>("arena.config").Tiers();
    // Starts at 1 because each tier is compared with the one before it. The multipliers have to
    // grow strictly, while the lowest castle health may stay level.
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        SCOPED_TRACE(tiers[i]->Guid());
        EXPECT_GT(tiers[i]->EnemyHpMultiplier(), tiers[i - 1]->EnemyHpMultiplier());
        EXPECT_GT(tiers[i]->EnemyDamageMultiplier(), tiers[i - 1]->EnemyDamageMultiplier());
        EXPECT_GE(tiers[i]->EnemyCastleHpMin(), tiers[i - 1]->EnemyCastleHpMin());
        ASSERT_NE(tiers[i]->StrategyPool(), nullptr);
    }
}

}  // namespace
}  // namespace quorvane::test
