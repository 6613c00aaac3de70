// Picked runes on a board: the global modules of a rune reach the buildings placed after the pick, once
// per pick, and a resumed run brings the picks back before its buildings, so that each restored building
// has every change once and later ones take them again.

#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/minigames/boss_chest/global_building_upgrade_system.h"
#include "battle/run/upgrades/squad_board_snapshot.h"
#include "boss_chest_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

const TestStage kOneWave({{{"enemy.goblin", 1, 7}}});

// "vigour" gives the squads 10 HP, "rally" a fight-start buff, "drill" (not global) a level.
DefinitionFiles BoardRunes() {
    return {
        {"upgrades/vigour.json",
         R"({"guid": "vigour", "$type": "ModularBuildingUpgrade", "isGlobal": true, "targetType": "UNITS_ONLY",
                 "upgradeModuleHolder": [{"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "HP",
                 "value": 10}]})"},
        {"upgrades/rally.json",
         R"({"guid": "rally", "$type": "ModularBuildingUpgrade", "isGlobal": true, "targetType": "UNITS_ONLY",
                 "upgradeModuleHolder": [{"$type": "FightStartBuffBuildingUpgradeModule", "title": "Rally"}]})"},
        {"upgrades/drill.json",
         R"({"guid": "drill", "$type": "ModularBuildingUpgrade", "targetType": "UNITS_ONLY",
                 "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "HP",
                 "value": 1000}]})"},
        {"collections/runes.json", R"({"guid": "runes", "upgrades": ["vigour", "rally", "drill"]})"}};
}

// A stage run whose board plays the squad cards, with the chest's runes and a snapshot of that board.
struct RuneBoardRun {
    RuneBoardRun() : board(run.driver.battle), runes(BoardRunes()) {}

    float Health(GridPosition position) {
        return board.grid.GetSlot(position)
            .Building()
            ->Runtime()
            .SharedUnit()
            ->UnitStats()
            .GetFinalStat(UnitStatType::HP, 0)
            .Value();
    }
    // A pick as the boss-chest state makes it.
    void Pick(std::string_view guid) {
        const BaseGameplayUpgrade& rune = runes.Rune(guid);
        board.world.system->ApplyUpgrade(rune, UpgradeSource::BossChest);
        runes.system.NotifyUpgradeApplied(rune);
    }

    RunWorld run{kOneWave};
    SquadBoard board;
    RuneWorld runes;
    GlobalBuildingUpgradeSystem global{board.repository, runes.system};
    SquadBoardSnapshot snapshot{run, board, &runes.system};
    RestoreGameplayProgressSystem& progress = snapshot.progress;
};

TEST(BossChestRunes, GlobalModulesReachLaterBuildingsOncePerPickAndOthersOnlyTheStandingOnes) {
    RuneBoardRun game;
    const float base = [&] {
        game.board.Build("barracks", {1, 1});
        return game.Health({1, 1});
    }();
    game.Pick("vigour");
    game.Pick("vigour");
    game.Pick("drill");
    EXPECT_FLOAT_EQ(game.Health({1, 1}), base + 1020);
    game.board.Build("barracks", {2, 2});
    EXPECT_FLOAT_EQ(game.Health({2, 2}), base + 20) << "only the global runes, twice";
    // The filter holds: the mirror pool fields no units and takes nothing.
    game.Pick("rally");
    EXPECT_EQ(game.board.Build("camp", {1, 2}).Runtime().FightStartBuffTracker().Buffs().size(), 1u);
}

TEST(BossChestRunes, AResumedRunHasEachRuneOnceOnItsBuildingsAndAgainOnLaterOnes) {
    RuneBoardRun saved;
    saved.progress.Initialize();
    saved.board.Build("barracks", {1, 1});
    const float base = saved.Health({1, 1});
    saved.Pick("vigour");
    saved.Pick("vigour");
    saved.Pick("rally");
    saved.board.Build("camp", {1, 2});
    saved.progress.SaveCurrentProgress();
    EXPECT_THAT(saved.run.snapshot.BossChestAppliedUpgrades(),
                ::testing::UnorderedElementsAre("vigour", "vigour", "rally"));

    RuneBoardRun resumed;
    resumed.run.snapshot = saved.run.snapshot;
    resumed.progress.RestoreProgress();
    EXPECT_EQ(resumed.runes.system.AppliedCounts().at(&resumed.runes.Rune("vigour")), 2);
    EXPECT_FLOAT_EQ(resumed.Health({1, 1}), base + 20);
    EXPECT_FLOAT_EQ(resumed.Health({1, 2}), saved.Health({1, 2}));
    for (GridPosition position : {GridPosition{1, 1}, GridPosition{1, 2}})
        EXPECT_EQ(
            resumed.board.grid.GetSlot(position).Building()->Runtime().FightStartBuffTracker().Buffs().size(),
            1u);
    resumed.board.Build("barracks", {3, 3});
    EXPECT_FLOAT_EQ(resumed.Health({3, 3}), base + 20);
}

}  // namespace
}  // namespace quorvane::test
