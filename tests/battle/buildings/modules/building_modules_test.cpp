/*
 * Applies upgrade modules straight to building runtimes and checks the stats, abilities and buffs
 * that result. Each test writes its modules as JSON, ModuleCards puts them into the level-2 asset
 * of three cards, and ModuleOf fetches one by its place in the list. WouldHaveEffect tells whether
 * a module could still change something, ApplyModule and ApplyScaled carry it out as in play, and
 * RestoreModule and RestoreLevelIndex bring a resumed building back without repeating its stat
 * changes.
 */
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/bonus_board.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/spawning/random_units_amount.h"
#include "defs/abilities/debuff_data.h"
#include "defs/buildings/effect_modules.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// One card per kind of building, each with a level-2 asset holding the modules under test.
ContentFiles ModuleCards(const std::string& modules) {
    // The same list goes into all three cards, so an index names the same module whichever of them
    // it is read from.
    const std::string levelUp = R"("level2LevelUp": {"upgradeModuleHolder": [)" + modules + "]}";
    return {SquadCard("b.squad", levelUp),
            {"buildings/tower.json",
             R"({"guid": "b.tower", "$type": "TowerBuildingData", "towerData": "tower.t", )" + levelUp + "}"},
            {"buildings/raiders.json", R"({"guid": "b.raiders", "$type": "UnitSpawnBuildingData",
                "spawnUnit": "unit.viking", )" +
                                           levelUp + "}"},
            {"debuffs/burn.json", R"({"guid": "debuff.burn", "$type": "FireDebuffData"})"}};
}

// The index follows the JSON order of the test's list. The card must have a level-2 asset and the
// index must lie within that list.
const BaseBuildingUpgradeModule& ModuleOf(const BaseBuildingData& card, std::size_t index) {
    return *card.Level2LevelUp()->UpgradeModuleHolder()[index];
}

TEST(BuildingModules, UnitStatModulesChangeTheUnitsOrElseTheBuildingsOwnStats) {
    BonusBoard board(ModuleCards(R"(
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "value": 2},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP", "multiplier": 0.5},
        {"$type": "GlobalAddCurrentStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "multiplier": 1})"));
    auto squad = board.Runtime("b.squad");
    const BaseBuildingData& card = board.Card("b.squad");

    // A buff card of a unit card whose level multiplies ATK by 0.5: 2 + 2 x 0.5.
    ApplyScaled(ModuleOf(card, 0), *squad, 0.5f);
    // The scale is an extra share on top of the full value, so damage goes from 10 to 10 + 3; a
    // plain product would give 10 + 1 = 11.
    EXPECT_EQ(Final(*squad, UnitStatType::DAMAGE), 13);
    ApplyModule(ModuleOf(card, 2), *squad);
    // The multiplier is a share added on top, 100 + 100 x 0.5, so 0.5 raises health instead of
    // halving it.
    EXPECT_EQ(Final(*squad, UnitStatType::HP), 150);
    // The current count doubled would be 6, but the unit fields at most 5.
    ApplyModule(ModuleOf(card, 3), *squad);
    EXPECT_EQ(Final(*squad, UnitStatType::UNITS_AMOUNT), 5);
    // At the cap of 5 neither way of adding units can change anything, while damage can still
    // grow.
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 1), *squad));
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 3), *squad));
    EXPECT_TRUE(WouldHaveEffect(ModuleOf(card, 0), *squad));

    auto tower = board.Runtime("b.tower");
    // The module comes from the squad's card, but a tower has no units, so the 2 goes to the
    // building's own damage: 20 + 2.
    ApplyModule(ModuleOf(card, 0), *tower);
    EXPECT_EQ(tower->TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 22);
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 1), *tower));
    // A share of a current value needs units.
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 3), *tower));
}

TEST(BuildingModules, BuildingStatSharesOfTheBaseAddUpAndSharesOfTheCurrentValueCompound) {
    BonusBoard board(ModuleCards(R"(
        {"$type": "MultiplyStatBuildingUpgradeModule", "statType": "HP", "multiplier": 0.1},
        {"$type": "MultiplyStatBuildingUpgradeModule", "statType": "DAMAGE", "multiplier": 0.1,
         "sourceType": "CURRENT_STAT"})"));
    auto tower = board.Runtime("b.tower");
    tower->TowerStats().SetBaseStat(UnitStatType::HP, 100);
    tower->TowerStats().SetBaseStat(UnitStatType::DAMAGE, 100);
    const BaseBuildingData& card = board.Card("b.tower");
    StatValue& health = tower->TowerStats().GetFinalStat(UnitStatType::HP, 0);
    StatValue& damage = tower->TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0);
    ApplyModule(ModuleOf(card, 0), *tower);
    ApplyModule(ModuleOf(card, 1), *tower);
    EXPECT_FLOAT_EQ(damage.Value(), 110);
    ApplyModule(ModuleOf(card, 0), *tower);
    ApplyModule(ModuleOf(card, 1), *tower);
    // Each share is taken from the base of 100: 100 + 10 + 10.
    EXPECT_FLOAT_EQ(health.Value(), 120);
    // The second share is taken from the 110 already reached: 110 + 11.
    EXPECT_FLOAT_EQ(damage.Value(), 121);
}

TEST(BuildingModules, AbilityModulesNeedTheAbilityAndAStatThatIsNotZero) {
    BonusBoard board(ModuleCards(R"(
        {"$type": "AddStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "value": 0.5},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "percent": 0.5},
        {"$type": "GlobalAddCurrentStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "multiplier": 0.5},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "RADIUS", "percent": 0.5},
        {"$type": "AddStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH", "statType": "RADIUS"})"));
    auto tower = board.Runtime("b.tower");
    const BaseBuildingData& card = board.Card("b.tower");
    StatValue& speed = tower->GetAbility(AbilityTargetType::MAIN)
                           ->AbilityStats()
                           .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0);
    ApplyModule(ModuleOf(card, 0), *tower);  // 2.5
    ApplyModule(ModuleOf(card, 1), *tower);  // 0.5 + 2 x 1.5
    // The flat 0.5 stays outside the percentage; half as much again of the 2.5 reached so far
    // would give 3.75.
    EXPECT_FLOAT_EQ(speed.Value(), 3.5f);
    ApplyModule(ModuleOf(card, 2), *tower);
    // This module takes its half from the current value: 3.5 + 1.75.
    EXPECT_FLOAT_EQ(speed.Value(), 5.25f);
    // Half of zero is still zero, so a percentage of such a stat is reported as having no effect.
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 3), *tower));  // RADIUS is 0
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 4), *tower));  // a tower has no death ability
    ApplyModule(ModuleOf(card, 4), *tower);
    EXPECT_TRUE(WouldHaveEffect(ModuleOf(card, 0), *tower));
}

TEST(BuildingModules, AResumedBuildingGetsBackItsDebuffsAndFightStartBuffsButNotItsStatChanges) {
    BonusBoard board(ModuleCards(R"(
        {"$type": "AddDebuffAbilityBuildingUpgradeModule", "debuffData": "debuff.burn"},
        {"$type": "FightStartBuffBuildingUpgradeModule", "duration": 3},
        {"$type": "AddStatBuildingUpgradeModule", "statType": "HP", "value": 50})"));
    const auto& burn = board.content.Get<BaseDebuffData>("debuff.burn");
    auto played = board.Runtime("b.tower");
    // Raising the level applies the level-2 modules as in play, so all three take effect and
    // health goes from 300 to 350.
    played->IncreaseLevel();
    SharedAbility& ability = *played->GetAbility(AbilityTargetType::MAIN);
    // Debuffs are compared as pointers: the list must hold the very object that the content
    // loaded, not an equal copy.
    EXPECT_EQ(ability.Debuffs(), std::vector<const BaseDebuffData*>{&burn});
    EXPECT_EQ(played->FightStartBuffTracker().Buffs().size(), 1u);
    EXPECT_EQ(played->TowerStats().GetFinalStat(UnitStatType::HP, 0).Value(), 350);
    // Held once, and then they say so.
    const BaseBuildingData& card = board.Card("b.tower");
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 0), *played));
    EXPECT_FALSE(WouldHaveEffect(ModuleOf(card, 1), *played));
    // Applied again without asking WouldHaveEffect first, the module still must not add the debuff
    // a second time.
    ApplyModule(ModuleOf(card, 0), *played);
    EXPECT_EQ(ability.Debuffs().size(), 1u);

    auto resumed = board.Runtime("b.tower");
    // Goes through the level-2 modules for a fresh runtime: the debuff and the buff are put back,
    // the 50 health is left out.
    resumed->RestoreLevelIndex();
    EXPECT_EQ(resumed->GetAbility(AbilityTargetType::MAIN)->Debuffs(),
              std::vector<const BaseDebuffData*>{&burn});
    EXPECT_EQ(resumed->FightStartBuffTracker().Buffs().size(), 1u);
    // The saved stats bring the health back; restoring adds none.
    EXPECT_EQ(resumed->TowerStats().GetFinalStat(UnitStatType::HP, 0).Value(), 300);
}

TEST(BuildingModules, LevelUpsStopAtTheTopLevel) {
    BonusBoard board(ModuleCards(R"({"$type": "LevelUpBuildingUpgradeModule"})"));
    auto squad = board.Runtime("b.squad");
    const BaseBuildingUpgradeModule& levelUp = ModuleOf(board.Card("b.squad"), 0);
    ASSERT_TRUE(WouldHaveEffect(levelUp, *squad));
    ApplyModule(levelUp, *squad);
    EXPECT_EQ(squad->LevelIndex(), 1);
    // Only a level-2 asset: level 2 is the top.
    EXPECT_FALSE(WouldHaveEffect(levelUp, *squad));
    // The top level also holds for a caller that applies without asking: the index stays at 1 and
    // does not run past the last asset.
    ApplyModule(levelUp, *squad);
    EXPECT_EQ(squad->LevelIndex(), 1);
}

TEST(BuildingModules, ARangeRollsANewRandomCountInPlayAndOnlySetsTheRangeOnResume) {
    // With minimum and maximum both 7 the roll has a single possible outcome, so a random count
    // can be checked exactly.
    BonusBoard board(ModuleCards(R"({"$type": "UnitsAmountRangeBuildingUpgradeModule", "minUnitsAmount": 7,
        "maxUnitsAmount": 7})"));
    const BaseBuildingUpgradeModule& range = ModuleOf(board.Card("b.raiders"), 0);
    auto raiders = board.Runtime("b.raiders");
    EXPECT_FALSE(WouldHaveEffect(range, *board.Runtime("b.squad")));
    ASSERT_TRUE(WouldHaveEffect(range, *raiders));
    ApplyModule(range, *raiders);
    EXPECT_EQ(Final(*raiders, UnitStatType::UNITS_AMOUNT), 7);

    auto resumed = board.Runtime("b.raiders");
    // Plays the part of a saved count. As 3 lies outside 7-7, a new roll on resume could not go
    // unnoticed.
    resumed->SharedUnit()->UnitStats().SetBaseStat(UnitStatType::UNITS_AMOUNT, 3);
    RestoreModule(range, *resumed);
    EXPECT_EQ(Final(*resumed, UnitStatType::UNITS_AMOUNT), 3);
    // The range is taken over for display even though the count of 3 was left alone.
    EXPECT_EQ(resumed->RandomUnitsAmount()->displayValue, "7-7");
}

TEST(BuildingModules, NeighbourCountModulesRegisterWithTheRuntime) {
    BonusBoard board(ModuleCards(R"(
        {"$type": "GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"})"));
    auto squad = board.Runtime("b.squad");
    const BaseBuildingData& card = board.Card("b.squad");
    // Two rounds show how each list treats a repeat: the adjacent-units module is held once per
    // application, the occupied-neighbours module only once in all.
    for (int i = 0; i < 2; ++i) {
        ApplyModule(ModuleOf(card, 0), *squad);
        ApplyModule(ModuleOf(card, 1), *squad);
    }
    EXPECT_EQ(squad->AdjacentUnitsRuntimeBonusModules().size(), 2u);
    EXPECT_EQ(squad->OccupiedNeighborsRuntimeBonusModules().size(), 1u);
    // Neither changes a stat by itself.
    EXPECT_EQ(Final(*squad, UnitStatType::DAMAGE), 10);
}

}  // namespace
}  // namespace quorvane::test
