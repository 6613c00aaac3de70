/*
 * Runs abilities and the player health tracker inside a small battle built from definitions
 * written in the test. Units are spawned by definition id, their main ability is activated, and
 * StepFor or RaiseRoundStarted moves the battle on. Releases are seen as the number of active
 * objects in the pools, so an ability needs an object template and a pool before it can be
 * activated here.
 */
#include "battle/abilities/ability_object_templates.h"
#include "battle/combat/damage.h"
#include "battle/units/player_units_health_tracker.h"
#include "core/values/stat_value.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Each unit names its ability by id. The attack speed of 12 is above the cap of 10, and the 0.5 s
// delay falls between the two steps that the round test takes.
DefinitionFiles ActivationFiles() {
    return {AbilityFile("a.aura",
                        "\"abilityCastType\": \"MULTIPLE_RELEASE\", \"abilitySpawnType\": \"AURA\", "
                        "\"spawnTargetProviderType\": \"UNIT_POSITION\"",
                        "\"ATTACK_SPEED\": 12"),
            AbilityFile("a.round",
                        "\"abilityCastType\": \"MULTIPLE_RELEASE\", \"abilitySpawnType\": \"ROUND_START\", "
                        "\"spawnTargetProviderType\": \"UNIT_POSITION\"",
                        "\"RELEASE_DELAY\": 0.5"),
            UnitFile("p.aura", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.aura\""),
            UnitFile("p.round", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.round\"")};
}

class Activation : public ::testing::Test {
  protected:
    Activation() : world(ActivationFiles()) {}
    AbilityObjectPoolContainer& Pools() { return world.battle.Battle().AbilityObjects(); }
    Ability& WithObject(BaseUnit& unit) {
        Ability& ability = *unit.MainAbility();
        // The pool is created for the same template pointer that the ability is given, so its
        // releases draw from that pool. Two objects are enough for the two activations of the aura
        // test.
        ability.Shared().AbilityObjectPrefab = &plain;
        Pools().CreatePool(&plain, 2);
        return ability;
    }

    // Declared before world so that the templates outlive the battle whose pools point to them.
    ObjectTemplates templates;
    NodeTemplate& plain = templates.Make("o.plain", {});
    BattleWithDefinitions world;
};

TEST_F(Activation, EveryActivationOfAnAuraPutsANewAuraIntoPlay) {
    Ability& aura = WithObject(world.Spawn("p.aura", {0, 0, 0}));
    aura.Activate();
    aura.Activate();
    EXPECT_EQ(Pools().ActiveCount(), 2u);
}

TEST_F(Activation, TheAttackSpeedIsCappedAtTen) {
    Ability& aura = *world.Spawn("p.aura", {0, 0, 0}).MainAbility();
    AbilityStats& stats = aura.Shared().AbilityStats();
    EXPECT_FLOAT_EQ(stats.GetFinalStat(AbilityStatType::ATTACK_SPEED, 0).Value(), 10);
    // Raising the multiplier must not lift the result over the cap. The 0.5 is an increase, not a
    // plain factor, as 12 * 0.5 would give 6.
    stats.ChangeStatMultipliers(AbilityStatType::ATTACK_SPEED, 0.5f);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(AbilityStatType::ATTACK_SPEED, 0).Value(), 10);
}

TEST_F(Activation, ARoundStartAbilityReleasesItsDelayAfterEachRoundStart) {
    Ability& round = WithObject(world.Spawn("p.round", {0, 0, 0}));
    round.Activate();
    // One second is longer than the delay, so a count of zero shows that activation alone does not
    // start it.
    world.battle.StepFor(1.0f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    world.battle.Battle().RaiseRoundStarted();
    world.battle.StepFor(0.4f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    // 0.4 + 0.2 = 0.6 s after the round start, past the delay of 0.5 s.
    world.battle.StepFor(0.2f);
    EXPECT_EQ(Pools().ActiveCount(), 1u);
}

TEST_F(Activation, ThePlayerHealthTrackerMeasuresEachWaveFromItsStart) {
    PlayerUnitsHealthTracker& tracker = world.battle.Battle().PlayerHealth();
    BaseUnit& a = world.Spawn("p.aura", {0, 0, 0});
    world.Spawn("p.aura", {1, 0, 0});
    // No wave has started, so there is no initial total to measure against and the answer is 0.
    EXPECT_EQ(tracker.GetCurrentHealthPercent(), 0);
    world.battle.Battle().RaiseRoundStarted();
    Damage hit(50, 50, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    a.TakeDamage(hit);
    EXPECT_FLOAT_EQ(tracker.GetInitialTotalHealth(), 200);
    EXPECT_FLOAT_EQ(tracker.GetTotalDamageTaken(), 50);
    // 200 - 50 = 150 left of 200 is 75 percent.
    EXPECT_EQ(tracker.GetCurrentHealthPercent(), 75);
    world.Spawn("p.aura", {2, 0, 0});
    // The newcomer adds 100 health, but the base stays the 200 of the wave's start: 250 / 200 is
    // 125 percent, so callers must expect values above 100.
    EXPECT_EQ(tracker.GetCurrentHealthPercent(), 125);
}

}  // namespace
}  // namespace quorvane::test
