/*
 * Checks that picked ability upgrades rewrite the abilities of the shared unit, the one object
 * that units of a type read, instead of single units. The fixture tests run a small set of knight
 * definitions through the upgrade system and read the final stats and debuffs back from the
 * battle's shared unit. The board test does the same with buildings that hold shared units of
 * their own, where a pick must reach each of them once and later buildings must catch up. The
 * shared unit may be fetched before the pick, since the upgrade changes it in place.
 */
#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/units/shared_unit_repository.h"
#include "defs/abilities/debuff_data.h"
#include "engine/base/log.h"
#include "squad_board.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

// A knight with a main and a death ability, and upgrades aimed at them. The fireball is defined as
// an ability but is not one of the knight's, so the stray upgrade names a real ability that this
// unit lacks.
DefinitionFiles KnightUpgrades() {
    return {UnitFile("knight", "PLAYER", R"("HP": 100, "DAMAGE": 5)",
                     R"("mainAbility": "slash", "deathAbility": "last_stand")"),
            AbilityFile("slash", MeleeHit(), R"("ATTACK_SPEED": 1, "CAST_RANGE": 1)"),
            AbilityFile("last_stand", MeleeHit(), R"("ATTACK_SPEED": 1)"),
            AbilityFile("fireball", MeleeHit(), R"("ATTACK_SPEED": 1)"),
            {"debuffs/slow.json", R"({"guid": "slow", "$type": "SlowDownDebuffData"})"},
            {"upgrades/edge.json",
             R"({"guid": "edge", "$type": "ModularAbilityUpgrade", "targetUnitData": "knight",
                "targetAbilityData": "slash", "upgradeModuleHolder": [
                    {"$type": "AddStatAbilityUpgradeModule", "statType": "ATTACK_SPEED", "value": 0.5},
                    {"$type": "MultiplyStatAbilityUpgradeModule", "statType": "CAST_RANGE", "percent": 1},
                    {"$type": "AddDebuffAbilityUpgradeModule", "debuffData": "slow"},
                    {"$type": "AddCastOnHitAbilityUpgradeModule", "castOnHitAbility": "fireball"}]})"},
            {"upgrades/stand.json",
             R"({"guid": "stand", "$type": "ModularAbilityUpgrade", "targetUnitData": "knight",
                "targetAbilityData": "last_stand", "upgradeModuleHolder": [
                    {"$type": "AddStatAbilityUpgradeModule", "statType": "ATTACK_SPEED", "value": 2}]})"},
            {"upgrades/order.json",
             R"({"guid": "order", "$type": "BundleAbilityUpgrade", "targetUnitData": "knight",
                "abilityUpgrades": ["edge", "stand"]})"},
            {"upgrades/stray.json",
             R"({"guid": "stray", "$type": "ModularAbilityUpgrade", "targetUnitData": "knight",
                "targetAbilityData": "fireball", "upgradeModuleHolder": [
                    {"$type": "AddStatAbilityUpgradeModule", "statType": "ATTACK_SPEED", "value": 9}]})"},
            {"upgrades/death.json",
             R"({"guid": "death", "$type": "AddDeathAbilityUpgrade", "targetUnitData": "knight",
                "targetAbilityData": "fireball"})"}};
}

class AbilityUpgradeKinds : public ::testing::Test {
  protected:
    AbilityUpgradeKinds()
        : world(KnightUpgrades(), UpgradeRunObjects{.sharedUnits = &battle.Battle().PlayerSharedUnits()}) {}
    SharedUnit& Knights() {
        return battle.Battle().PlayerSharedUnits().GetSharedUnit(world.definitions.Get<UnitData>("knight"));
    }
    float Final(SharedAbility* ability, AbilityStatType stat) {
        return ability->AbilityStats().GetFinalStat(stat, 0).Value();
    }

    // Declared before the world, whose constructor is given the address of this battle's shared
    // units.
    BattleScene battle;
    UpgradesWorld world;
};

TEST_F(AbilityUpgradeKinds, ABundleChangesTheSharedAbilitiesOfTheUnitTypeAndCountsAsOnePick) {
    // Fetched before the pick on purpose: the checks below read this same object and so prove it
    // was changed in place, not replaced.
    SharedUnit& knights = Knights();
    world.system->Initialize();
    world.Pick("order");
    // The base of 1 plus the module's 0.5.
    EXPECT_FLOAT_EQ(Final(knights.MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1.5f);
    EXPECT_FLOAT_EQ(Final(knights.MainSharedAbility(), AbilityStatType::CAST_RANGE), 2);
    EXPECT_THAT(knights.MainSharedAbility()->Debuffs(),
                ::testing::ElementsAre(&world.definitions.Get<BaseDebuffData>("slow")));
    // The bundle's second part: the death ability's base of 1 plus 2.
    EXPECT_FLOAT_EQ(Final(knights.DeathSharedAbility(), AbilityStatType::ATTACK_SPEED), 3);
    // The bundle holds two upgrades but was picked once.
    EXPECT_EQ(world.system->TotalSelectedUpgradesCount(), 1);
    // One shared unit per type: every unit of it, fielded before or after, reads the change.
    EXPECT_EQ(&Knights(), &knights);
}

TEST_F(AbilityUpgradeKinds, AnUpgradeOfAnAbilityTheUnitLacksIsLoggedAndSkipped) {
    world.system->Initialize();
    // Started after the initialization, so only messages from the two picks are looked at.
    log::Capture capture;
    world.Pick("stray");
    world.Pick("death");
    EXPECT_TRUE(capture.Contains("stray: knight has no ability fireball; skipped")) << capture.Text();
    // Adding a death ability does not need the unit to have the fireball already, so this pick is
    // not skipped with a message.
    EXPECT_FALSE(capture.Contains("death")) << capture.Text();
    // The stray value of 9 must not land on another ability: the main one keeps its base of 1.
    EXPECT_FLOAT_EQ(Final(Knights().MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1);
    // Still a pick: the pool and the counts move.
    EXPECT_EQ(world.system->TotalSelectedUpgradesCount(), 2);
}

// Each barracks has its own shared knight, apart from the scene's, so a pick has to visit the
// buildings as well as the scene, and a shared unit listed twice must still be changed once.
TEST(AbilityUpgradesOnTheBoard, ReachTheSquadsOfStandingAndLaterBuildingsOfTheTypeOnce) {
    BattleScene battle;
    SquadBoard board(battle);
    SharedUnit& barracks = *board.Build("barracks", {1, 1}).Runtime().SharedUnit();
    SharedUnit& camp = *board.Build("camp", {1, 2}).Runtime().SharedUnit();
    // A mirror holding the barracks' copy lists the very same shared unit.
    board.Build("pool", {2, 1}).Runtime().SetSharedUnit(&barracks);
    board.world.Pick("edge");

    // A second visit through the mirror would show here: 1 + 0.5 + 0.5 = 2 instead of 1.5, and the
    // slow debuff twice.
    for (SharedUnit* knights : {&barracks, &board.SceneUnit("knight")}) {
        EXPECT_FLOAT_EQ(SquadBoard::Final(knights->MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1.5f);
        EXPECT_FLOAT_EQ(SquadBoard::Final(knights->MainSharedAbility(), AbilityStatType::CAST_RANGE), 2);
        EXPECT_THAT(knights->MainSharedAbility()->Debuffs(), ::testing::ElementsAre(&board.Slow()));
    }
    // The camp's squad is of another unit type, so the knight upgrade passes it by.
    EXPECT_FLOAT_EQ(SquadBoard::Final(camp.MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1);
    EXPECT_TRUE(camp.MainSharedAbility()->Debuffs().empty());

    // Built afterwards: the run's upgrades so far, in order, and nothing again on the standing ones.
    board.world.Pick("stand");
    SharedUnit& later = *board.Build("barracks", {2, 2}).Runtime().SharedUnit();
    // The later barracks must have a shared unit of its own; were it the same object, the checks
    // below would prove nothing about catching up.
    ASSERT_NE(&later, &barracks);
    // The standing barracks got each upgrade at its pick, the later one got both when it was
    // built, and the two must end with equal values.
    for (SharedUnit* knights : {&barracks, &later}) {
        EXPECT_FLOAT_EQ(SquadBoard::Final(knights->MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1.5f);
        EXPECT_FLOAT_EQ(SquadBoard::Final(knights->MainSharedAbility(), AbilityStatType::CAST_RANGE), 2);
        EXPECT_THAT(knights->MainSharedAbility()->Debuffs(), ::testing::ElementsAre(&board.Slow()));
        EXPECT_FLOAT_EQ(SquadBoard::Final(knights->DeathSharedAbility(), AbilityStatType::ATTACK_SPEED), 3);
    }
    // Catching up goes by unit type too: a camp built after both picks keeps its base speed.
    EXPECT_FLOAT_EQ(SquadBoard::Final(board.Build("camp", {3, 2}).Runtime().SharedUnit()->MainSharedAbility(),
                                      AbilityStatType::ATTACK_SPEED),
                    1);
}

}  // namespace
}  // namespace quorvane::test
