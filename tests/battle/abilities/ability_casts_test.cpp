/*
 * Steps a battle on game time and checks when a unit's main ability releases, when its cast ends
 * and what cuts it short. Definitions built in code give each cast type its own ability and a
 * player unit that carries it. The fixture spawns that unit before a sturdy target, then notes the
 * time of each cast event counted from activation. Tests compare those times within a few frames,
 * or break the cast from outside and check that nothing further is noted.
 */
#include "battle/abilities/ability.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/battle_definitions.h"
#include "battle/units/shared_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::test {
namespace {

// The fields come without enclosing braces and more is appended right after the last one, so it
// has to begin with a comma of its own.
std::string Cast(const std::string& castType, const std::string& more = "") {
    return "\"rangeType\": \"MELEE\", \"abilityCastType\": \"" + castType +
           "\", \"abilitySpawnType\": \"INSTANT_DAMAGE\", \"spawnTargetProviderType\": \"TARGET_POSITION\", "
           "\"enemyTargetProviderType\": \"TARGET_HOLDER\"" +
           more;
}

// ATTACK_SPEED counts casts per second: 2 means a cooldown of 0.5 s, 4 one of 0.25 s. The dummy's
// 100000 health outlasts every hit here, and its reflection of 1 sends the whole damage back.
DefinitionFiles CastFiles() {
    return {
        AbilityFile("a.quick", Cast("MULTIPLE_RELEASE"), "\"ATTACK_SPEED\": 2, \"CAST_RANGE\": 5"),
        AbilityFile("a.volley", Cast("MULTIPLE_RELEASE"),
                    "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 5, \"RELEASE_AMOUNT\": 3, \"RELEASE_DELAY\": 0.2"),
        AbilityFile("a.channel", Cast("DURATION"),
                    "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 5, \"RELEASE_AMOUNT\": 3, \"RELEASE_DELAY\": 0.2, "
                    "\"DURATION\": 1"),
        AbilityFile("a.window", Cast("LIMITED_DURATION"),
                    "\"ATTACK_SPEED\": 4, \"CAST_RANGE\": 5, \"DURATION\": 2"),
        AbilityFile("a.prepared", Cast("MULTIPLE_RELEASE", ", \"preparingCastTime\": 0.8"),
                    "\"ATTACK_SPEED\": 2, \"CAST_RANGE\": 5"),
        AbilityFile("a.once", Cast("MULTIPLE_RELEASE", ", \"castOncePerActivation\": true"),
                    "\"ATTACK_SPEED\": 4, \"CAST_RANGE\": 5"),
        AbilityFile("a.nocast", Cast("NONE"), "\"ATTACK_SPEED\": 4, \"CAST_RANGE\": 5"),
        AbilityFile("a.stunself", Cast("MULTIPLE_RELEASE", ", \"debuffs\": [\"d.stun\"]"),
                    "\"ATTACK_SPEED\": 4, \"CAST_RANGE\": 5, \"RELEASE_AMOUNT\": 3, \"RELEASE_DELAY\": 0.1, "
                    "\"DEBUFF_STUN_DURATION\": 5, \"DAMAGE\": 1"),
        {"debuffs/d.stun.json", R"({"guid": "d.stun", "$type": "StunDebuffData"})"},
        UnitFile("p.quick", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.quick\""),
        UnitFile("p.volley", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.volley\""),
        UnitFile("p.channel", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.channel\""),
        UnitFile("p.window", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.window\""),
        UnitFile("p.prepared", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.prepared\""),
        UnitFile("p.once", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.once\""),
        UnitFile("p.nocast", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.nocast\""),
        UnitFile("p.stunself", "PLAYER", "\"HP\": 100, \"DAMAGE\": 1", "\"mainAbility\": \"a.stunself\""),
        UnitFile("e.dummy", "ENEMY", "\"HP\": 100000, \"DAMAGE_REFLECTION_PERCENT\": 1")};
}

// A caster with its ability switched on against a target that does not fight back, and the game times of
// its releases.
class Casting : public ::testing::Test {
  protected:
    Casting() : world(CastFiles()) {}

    // Both recorders are connected before Activate, so that no event of the first cast can be
    // missed.
    Ability& Start(const std::string& caster) {
        BaseUnit& unit = world.Spawn(caster, {0, 0, 0});
        dummy = &world.Spawn("e.dummy", {0, 0, 1});
        unit.TargetHolder()->SetCurrentTarget(dummy);
        Ability& ability = *unit.MainAbility();
        started = world.battle.Time().time;
        // OnCastStart comes once for each release, not once for each cast: a volley of three adds
        // three times, with the indexes 0, 1 and 2.
        releases = ability.OnCastStart.Connect([this, &ability] {
            times.push_back(static_cast<float>(world.battle.Time().time - started));
            indexes.push_back(ability.ReleaseIndex);
        });
        ends = ability.OnCastEnd.Connect(
            [this] { endTimes.push_back(static_cast<float>(world.battle.Time().time - started)); });
        ability.Activate();
        return ability;
    }

    BattleWithDefinitions world;
    BaseUnit* dummy = nullptr;
    double started = 0;
    std::vector<float> times, endTimes;
    std::vector<int> indexes;
    // Declared after the world and the vectors, so the connections are destroyed before what their
    // callbacks write to.
    Connection releases, ends;
};

// The tolerances are given in frames, because an event can only fall on a step of the battle.
constexpr float Frame = BattleScene::FrameSeconds;

TEST_F(Casting, TheFirstReleaseComesOneCooldownAfterActivation) {
    Start("p.quick");
    world.battle.StepFor(1.2f);
    ASSERT_GE(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5f, 2 * Frame);
    // From one release to the next takes a frame more than the cooldown itself.
    EXPECT_NEAR(times[1] - times[0], 0.5f + Frame, 2 * Frame);
}

TEST_F(Casting, AMultipleReleaseCastReleasesADelayApartAndEndsAfterTheLast) {
    Start("p.volley");
    // The cooldown of 1 s and two delays of 0.2 s put the last release at about 1.4 s, so one
    // whole volley fits and a second has not begun.
    world.battle.StepFor(1.6f);
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 0.2f, 2 * Frame);
    EXPECT_NEAR(times[2] - times[0], 0.4f, 3 * Frame);
    EXPECT_EQ(indexes[0], 0);
    EXPECT_EQ(indexes[1], 1);
    EXPECT_EQ(indexes[2], 2);
    ASSERT_FALSE(endTimes.empty());
    // Half a frame of tolerance means that the end comes in the same step as the third release.
    EXPECT_NEAR(endTimes[0], times[2], Frame / 2);
}

TEST_F(Casting, ADurationCastHoldsForItsDurationAfterTheLastRelease) {
    Start("p.channel");
    world.battle.StepFor(2.6f);
    ASSERT_GE(times.size(), 3u);
    ASSERT_FALSE(endTimes.empty());
    // Two delays of 0.2 s lead to the last release and the DURATION of 1 s follows it: 0.4 + 1 =
    // 1.4.
    EXPECT_NEAR(endTimes[0] - times[0], 1.4f, 4 * Frame);
}

TEST_F(Casting, LeavingTheCastStateKillsThePendingReleaseAndTheCastNeverEnds) {
    Ability& ability = Start("p.volley");
    // Stops right at the first release, while the second is still 0.2 s away.
    ASSERT_TRUE(world.battle.StepUntil([&] { return times.size() == 1; }, 2.0f));
    ability.Deactivate();
    // Long enough for the releases due after 0.2 and 0.4 s to show, had either survived the
    // deactivation.
    world.battle.StepFor(1.0f);
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(endTimes.empty());
}

TEST_F(Casting, ALimitedDurationCastDeactivatesItsAbilityOnceItsWindowHasClosed) {
    Ability& ability = Start("p.window");
    world.battle.StepFor(3.0f);
    ASSERT_FALSE(times.empty());
    // The releases have to fit into the window of 2 s. At a cooldown of 0.25 s more than four do,
    // which shows that the ability keeps casting until the window closes.
    EXPECT_LT(times.back() - times.front(), 2.0f);
    EXPECT_GT(times.size(), 4u);
    EXPECT_EQ(ability.StateMachine().CurrentState(), &ability.StateMachine().InactiveState());
}

TEST_F(Casting, ADeactivationLeavesAtLeastThePreparingTimeOnTheCooldown) {
    Ability& ability = Start("p.prepared");
    world.battle.Step();
    ability.Deactivate();
    // An attack speed of 2 gives a cooldown of only 0.5 s, so a value of 0.8 or more has to come
    // from the preparing time.
    EXPECT_GE(ability.Cooldown().CooldownTime, 0.8f);
}

TEST_F(Casting, ACastOncePerActivationAbilityCastsOnceAfterEachActivation) {
    Ability& ability = Start("p.once");
    // At four casts a second there is time for several, so a single release shows the limit at
    // work.
    world.battle.StepFor(1.0f);
    EXPECT_EQ(times.size(), 1u);
    // Activating again is enough to allow one more cast; no Deactivate is needed in between.
    ability.Activate();
    world.battle.StepFor(1.0f);
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(Casting, AnAbilityWithoutACastModuleLogsAndCastsNothing) {
    Ability& ability = Start("p.nocast");
    // With a cooldown of 0.25 s, a working cast type would have released several times by now.
    world.battle.StepFor(1.0f);
    EXPECT_TRUE(times.empty());
    EXPECT_FALSE(ability.IsCasting());
}

// The caster's own stun lands on itself with its first release: an interrupted cast stops, with no
// further release and no cooldown that would wake the ability again.
TEST_F(Casting, AReleaseThatStunsItsOwnCasterStopsTheCast) {
    Ability& ability = Start("p.stunself");
    BaseUnit& caster = *static_cast<BaseUnit*>(ability.Owner().Damageable);
    // The ability finds its target through the target holder, so pointing that at the caster makes
    // the release hit the caster itself. This has to happen before the first release, due after
    // about 0.25 s.
    caster.TargetHolder()->SetCurrentTarget(&caster);
    ASSERT_TRUE(world.battle.StepUntil([&] { return !times.empty(); }, 1.0f));
    // The other two releases were due within 0.2 s, and the stun of 5 s outlasts this wait, so the
    // unit is still in its stun state below.
    world.battle.StepFor(1.0f);
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(endTimes.empty());
    EXPECT_EQ(caster.GetStateMachine()->CurrentState(), caster.GetStateMachine()->StunState());
    EXPECT_EQ(ability.StateMachine().CurrentState(), &ability.StateMachine().InactiveState());
}

// The first release's hit is reflected whole and kills the caster inside its own cast.
TEST_F(Casting, AHitReflectedOntoItsCasterThatKillsItEndsTheCastAndTheUnitGoesBackToItsPool) {
    Ability& ability = Start("p.volley");
    BaseUnit& caster = *static_cast<BaseUnit*>(ability.Owner().Damageable);
    // 1000 damage sent back whole kills the caster with its 100 health, while the dummy survives
    // the hit.
    caster.SharedUnit()->UnitStats().SetBaseStat(UnitStatType::DAMAGE, 1000);
    ASSERT_TRUE(world.battle.StepUntil([&] { return !caster.IsReady(); }, 2.0f));
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(endTimes.empty());
    EXPECT_TRUE(world.battle.Battle().PlayerUnits().Units().empty());
    // Covers the second and third release, due 0.2 and 0.4 s after the first, which must not come
    // from a dead caster.
    world.battle.StepFor(1.0f);
    EXPECT_EQ(times.size(), 1u);
}

}  // namespace
}  // namespace quorvane::test
