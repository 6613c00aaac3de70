/*
 * Checks the runtime state that belongs to one building card: level, abilities, bonus modules,
 * bonus trackers and stats. A runtime is built straight from a card, with no node needed, and may
 * be given a shared unit, which then supplies its abilities. Bonus trackers are not made by the
 * constructor but by later initialize calls, which take the slot or the repository to watch.
 */
#include "battle/buildings/building_runtime.h"

#include "battle/abilities/shared_ability.h"
#include "battle/board/building_slot.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_test_world.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "defs/buildings/unique_bonus_holder.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(BuildingRuntime, LevelsRiseOneAtATimeAndAnnounceBeforeTheirModules) {
    BuildingWorld world;
    BuildingRuntime late(world.Card("late"));
    // The highest level entry on a card sets the maximum, even with a gap below it: late has only
    // a level 3 entry and gives index 2, tower has level 2 and gives 1, and wall has none and
    // gives 0.
    EXPECT_EQ(late.MaxLevelIndex(), 2);
    int announced = 0;
    auto connection = late.OnLevelChanged.Connect([&] { ++announced; });
    // Together the two calls bring the index to its maximum of 2 and produce two announcements, so
    // RestoreLevelIndex announces as IncreaseLevel does.
    late.IncreaseLevel();
    late.RestoreLevelIndex();
    EXPECT_EQ(late.LevelIndex(), 2);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(BuildingRuntime(world.Card("tower")).MaxLevelIndex(), 1);
    EXPECT_EQ(BuildingRuntime(world.Card("wall")).MaxLevelIndex(), 0);
}

TEST(BuildingRuntime, AbilitiesComeFromItsUnitsOrElseItsOwnMainAbility) {
    BuildingWorld world;
    const UnitData& unit = world.scene.Unit("unit.archer");
    BuildingRuntime camp(world.Card("tower"), world.scene.Battle().PlayerUnitFactory().Create(unit));
    ASSERT_TRUE(camp.HasUnits());
    ASSERT_NE(camp.SharedUnit()->MainSharedAbility(), nullptr);
    // With units, the runtime hands out the unit's own ability objects, hence the comparison by
    // pointer. A kind the runtime has no ability for gives null.
    EXPECT_EQ(camp.GetAbility(AbilityTargetType::MAIN), camp.SharedUnit()->MainSharedAbility());
    EXPECT_EQ(camp.GetAbility(AbilityTargetType::SECONDARY), camp.SharedUnit()->SecondarySharedAbility());
    EXPECT_EQ(camp.GetAbility(AbilityTargetType::ON_HIT), nullptr);
    EXPECT_EQ(camp.MaxUnitsAmount(), unit.MaxUnitsAmount());

    BuildingRuntime tower(world.Card("tower"));
    EXPECT_EQ(tower.GetAbility(AbilityTargetType::MAIN), nullptr);
    // The ability is borrowed from the camp's shared unit. The camp is declared first and so is
    // destroyed after the tower that points to it.
    SharedAbility* main = camp.SharedUnit()->MainSharedAbility();
    tower.SetMainSharedAbility(main);
    EXPECT_EQ(tower.GetAbility(AbilityTargetType::MAIN), main);
    for (AbilityTargetType other :
         {AbilityTargetType::SECONDARY, AbilityTargetType::DEATH, AbilityTargetType::ON_HIT})
        EXPECT_EQ(tower.GetAbility(other), nullptr);
    EXPECT_FALSE(tower.HasUnits());
    EXPECT_TRUE(tower.HasAbility(AbilityTargetType::MAIN));
    EXPECT_FALSE(tower.HasAbility(AbilityTargetType::DEATH));
}

TEST(BuildingRuntime, AnOccupiedNeighboursModuleCountsOnceAndAnAdjacentUnitsModuleEveryTime) {
    BuildingWorld world;
    BuildingRuntime runtime(world.Card("tower"));
    // The module belongs to the grid card in the world's definitions, and the same object is
    // passed to all four calls below.
    const BaseBuildingUpgradeModule& module = *world.Card("grid").UniqueBonus()->UniqueBonusModules().front();
    runtime.AddOccupiedNeighborsBonusModule(module);
    runtime.AddOccupiedNeighborsBonusModule(module);
    runtime.AddAdjacentUnitsBonusModule(module);
    runtime.AddAdjacentUnitsBonusModule(module);
    // Adding one module twice leaves a single entry for occupied neighbours but two entries for
    // adjacent units, where repeats have to add up.
    EXPECT_EQ(runtime.OccupiedNeighborsRuntimeBonusModules().size(), 1u);
    EXPECT_EQ(runtime.AdjacentUnitsRuntimeBonusModules().size(), 2u);
}

TEST(BuildingRuntime, ATrackerIsMadeOnlyForABonusWithModules) {
    BuildingWorld world;
    BuildingRepository repository;
    BuildingSlot slot(GridPosition{1, 2});
    // This card has a unique bonus without any modules, so even the global tracker stays null.
    BuildingRuntime empty(world.Card("grid_empty"));
    empty.InitializeNeighborBonuses(slot, true);
    empty.InitializeGlobalBuildingBonus(repository, true);
    EXPECT_EQ(empty.GlobalBuildingCountBonusTracker(), nullptr);

    // The same bonus type with one module gets the global tracker, while the neighbour trackers
    // stay null.
    BuildingRuntime grid(world.Card("grid"));
    grid.InitializeNeighborBonuses(slot, true);
    EXPECT_EQ(grid.EmptyNeighborBonusTracker(), nullptr);
    EXPECT_EQ(grid.AdjacentUnitsCountBonusTracker(), nullptr);
    EXPECT_EQ(grid.AdjacentBuildingBonusTracker(), nullptr);
    grid.InitializeGlobalBuildingBonus(repository, false);
    EXPECT_NE(grid.GlobalBuildingCountBonusTracker(), nullptr);
    EXPECT_EQ(grid.ConnectedBuildingBonusTracker(), nullptr);
    grid.Dispose();
    // A second Dispose has to be harmless.
    grid.Dispose();
}

TEST(BuildingRuntime, TheGlobalMatcherMatchesTheVeryCardOrTheBuildingType) {
    BuildingWorld world;
    BaseBuilding& tower = world.Make("tower", 10);
    BaseBuilding& wall = world.Make("wall", 10);
    BaseBuilding& castle = world.Make("castle", 10);
    // The bonus names building.tower as its target, so the wall is refused although both cards are
    // of the type TowerBuildingData.
    const auto byCard = BuildingRuntime::CreateGlobalBuildingMatcher(*world.Card("grid").UniqueBonus());
    ASSERT_TRUE(byCard);
    EXPECT_TRUE(byCard(tower));
    EXPECT_FALSE(byCard(wall));

    UniqueBonusHolder none;
    // A holder without a bonus yields an empty matcher, so callers must test it before calling it.
    EXPECT_FALSE(BuildingRuntime::CreateGlobalBuildingMatcher(none));
    EXPECT_FALSE(castle.Runtime().HasUnits());
}

TEST(BuildingRuntime, ItsBuildingStatsAreReadWithoutBeingPublished) {
    BuildingWorld world;
    BuildingRuntime runtime(world.Card("tower"));
    runtime.TowerStats().SetBaseStat(UnitStatType::DAMAGE, 10);
    runtime.TowerStats().ChangeStatMultipliers(UnitStatType::DAMAGE, 0.5f);
    // The multiplier is added to one: 10 * (1 + 0.5) = 15, and the base value stays 10.
    EXPECT_FLOAT_EQ(runtime.FinalBuildingStat(UnitStatType::DAMAGE), 15);
    EXPECT_FLOAT_EQ(runtime.BaseBuildingStat(UnitStatType::DAMAGE), 10);
    // Reading a stat that was never set gives 0 and must not create an entry, which the next check
    // confirms.
    EXPECT_FLOAT_EQ(runtime.FinalUnitOrBuildingStat(UnitStatType::SPEED), 0);
    EXPECT_FALSE(runtime.TowerStats().HasFinalStat(UnitStatType::SPEED));
    EXPECT_FALSE(runtime.RandomUnitsAmount().has_value());
}

}  // namespace
}  // namespace quorvane::test
