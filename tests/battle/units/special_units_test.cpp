/*
 * Drives units with unusual rules through their state machines and abilities: one that walks
 * forward and then shields itself, one whose ability goes on casting and cooling down while it
 * moves, one whose stats are replaced, and parts that turn or refuse to turn with their unit. Each
 * test builds its own battle from the same small set of definitions. Some let the battle run until
 * a state is reached, while others set a target, a state or the frame time by hand to isolate one
 * step. The expected numbers follow from the stats in those definitions.
 */
#include "battle/abilities/ability.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/combat/damage.h"
#include "battle/units/states/unit_state_machines.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_look_components.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The tests' arithmetic rests on these values: a.keep releases 3 times at 0.2 second intervals and
// has a 0.3 second floor for its cooldown while moving; the protector walks 4 units at speed 4 and
// takes half damage once protected.
DefinitionFiles SpecialUnitFiles() {
    return {AbilityFile(
                "a.keep",
                std::string(MeleeHit()) + ", \"keepCastingWhileMoving\": true, \"keepCooldownWhileMoving\": "
                                          "true, \"minCastDelayAfterMove\": 0.3",
                "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 5, \"RELEASE_AMOUNT\": 3, \"RELEASE_DELAY\": 0.2"),
            UnitFile("p.protector", "PLAYER",
                     "\"HP\": 100, \"SPEED\": 4, \"FORWARD_DISTANCE\": 4, \"DAMAGE_REDUCTION_PERCENT\": 0.5",
                     "\"stateMachineType\": \"JUNGLE_PROTECTOR\""),
            UnitFile("p.keeper", "PLAYER", "\"HP\": 100, \"DAMAGE\": 1", "\"mainAbility\": \"a.keep\""),
            UnitFile("e.dummy", "ENEMY", "\"HP\": 1000")};
}

TEST(SpecialUnits, AJungleProtectorWalksItsForwardDistanceThenShieldsItself) {
    BattleWithDefinitions world(SpecialUnitFiles());
    BaseUnit& protector = world.Spawn("p.protector", {0, 0, 3});
    // The two looks are found by these names, so both nodes are added before the fight starts and
    // the states begin to switch them.
    Node& regularLook = protector.GetNode().AddChild("RegularState");
    Node& protectedLook = protector.GetNode().AddChild("ProtectedState");
    world.battle.Battle().StartFight();
    auto* machine = dynamic_cast<JungleProtectorStateMachine*>(protector.GetStateMachine());
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(
        world.battle.StepUntil([&] { return machine->CurrentState() == machine->MoveForwardState(); }, 1));
    EXPECT_TRUE(regularLook.IsActiveSelf());
    EXPECT_FALSE(protectedLook.IsActiveSelf());
    // Four units at speed 4 take about one second, so the limit of 3 leaves room to spare. From z
    // 3 the walk has to end near z 7.
    ASSERT_TRUE(
        world.battle.StepUntil([&] { return machine->CurrentState() == machine->ProtectedIdleState(); }, 3));
    EXPECT_NEAR(protector.Position().z, 7, JungleProtectorMoveForwardState::ARRIVAL_THRESHOLD);
    EXPECT_TRUE(machine->Controller().IsProtected());
    EXPECT_FALSE(regularLook.IsActiveSelf());
    EXPECT_TRUE(protectedLook.IsActiveSelf());
    // TakeDamage writes the reduced amount back into the same Damage object: 10 with a reduction
    // of 0.5 leaves 5. The hit has no source, so the shield cannot depend on who struck.
    Damage hit(10, 10, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    protector.TakeDamage(hit);
    EXPECT_FLOAT_EQ(hit.ActualDamage, 5);
}

TEST(SpecialUnits, ACastThatKeepsCastingFinishesItsReleasesBeforeADeactivationTakesHold) {
    BattleWithDefinitions world(SpecialUnitFiles());
    BaseUnit& keeper = world.Spawn("p.keeper", {0, 0, 0});
    BaseUnit& dummy = world.Spawn("e.dummy", {0, 0, 1});
    keeper.TargetHolder()->SetCurrentTarget(&dummy);
    Ability& ability = *keeper.MainAbility();
    int releases = 0;
    // The connection is kept in a local for as long as releases are counted, and it is declared
    // after the counter its handler refers to, so it goes away first.
    Connection counted = ability.OnCastStart.Connect([&] { ++releases; });
    ability.Activate();
    ASSERT_TRUE(world.battle.StepUntil([&] { return releases == 1; }, 2));
    // Asked for after the first of three releases. The ability must still be casting, because the
    // request waits for the rest of the cast.
    ability.RequestDeactivation();
    EXPECT_TRUE(ability.IsCasting());
    // The two remaining releases need 2 x 0.2 = 0.4 seconds, so 0.6 covers them and the change to
    // the inactive state that follows.
    world.battle.StepFor(0.6f);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(ability.StateMachine().CurrentState(), &ability.StateMachine().InactiveState());
}

TEST(SpecialUnits, TheCooldownRunsOnWhileWalkingDownToItsFloor) {
    BattleWithDefinitions world(SpecialUnitFiles());
    Ability& ability = *world.Spawn("p.keeper", {0, 0, 0}).MainAbility();
    AbilityCooldown& cooldown = ability.Cooldown();
    // Sets the frame time directly and never steps the battle, so the calls below are all that
    // touches the cooldown.
    world.battle.Time().delta = 0.5f;
    cooldown.CooldownTime = 1.0f;
    ability.TickCooldownWhileMoving();
    EXPECT_FLOAT_EQ(cooldown.CooldownTime, 0.5f);
    // 0.5 - 0.5 would be 0, but walking stops the cooldown at the ability's minCastDelayAfterMove
    // of 0.3.
    ability.TickCooldownWhileMoving();
    EXPECT_FLOAT_EQ(cooldown.CooldownTime, 0.3f);
    // Already under the floor: the tick must leave 0.2 as it is and not lift it to 0.3.
    cooldown.CooldownTime = 0.2f;
    ability.TickCooldownWhileMoving();
    EXPECT_FLOAT_EQ(cooldown.CooldownTime, 0.2f);
}

TEST(SpecialUnits, TheSandboxsNumbersReplaceAUnitsHealthSpeedAndAttack) {
    BattleWithDefinitions world(SpecialUnitFiles());
    BaseUnit& keeper = world.Spawn("p.keeper", {0, 0, 0});
    UnitBattleSimulationStats stats;
    stats.HealthPoints = 250;
    stats.MoveSpeed = 3;
    stats.AttackDamage = 7;
    stats.AttackSpeed = 2;
    stats.AttackRange = 4;
    stats.AttackRadius = 1;
    keeper.OverrideSimulationStats(stats);
    // The current health follows the new maximum, so the unit starts full at 250 and not at the
    // authored 100.
    EXPECT_FLOAT_EQ(keeper.HealthPoints().MaxHealthPoints(), 250);
    EXPECT_FLOAT_EQ(keeper.HealthPoints().CurrentHealthPoints(), 250);
    // Attack numbers end up in the stats of the shared ability, in place of the authored damage of
    // 1, cast range of 5 and attack speed of 1.
    AbilityStats& ability = keeper.MainAbility()->Shared().AbilityStats();
    EXPECT_FLOAT_EQ(ability.GetFinalStat(AbilityStatType::DAMAGE, 0).Value(), 7);
    EXPECT_FLOAT_EQ(ability.GetFinalStat(AbilityStatType::CAST_RANGE, 0).Value(), 4);
    EXPECT_FLOAT_EQ(ability.GetFinalStat(AbilityStatType::ATTACK_SPEED, 0).Value(), 2);
    // The keeper has no damage reduction, so the hit takes its full 50 from 250.
    Damage hit(50, 50, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    keeper.TakeDamage(hit);
    EXPECT_FLOAT_EQ(keeper.HealthPoints().CurrentHealthPoints(), 200);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(UnitLooks, AnAttackingUnitsTurningPartFacesItsTargetAndAFrozenPartStaysUpright) {
    BattleWithDefinitions world(SpecialUnitFiles());
    BaseUnit& keeper = world.Spawn("p.keeper", {0, 0, 0});
    BaseUnit& dummy = world.Spawn("e.dummy", {3, 0, 0});
    Node& turning = keeper.GetNode().AddChild("Turret");
    turning.AddComponent<UnitLookDirection>();
    Node& upright = keeper.GetNode().AddChild("Banner");
    upright.AddComponent<FreezeGlobalRotation>();
    // Turning the root by 45 degrees tells the parts apart from plain children: one that merely
    // inherited the rotation would have x and z of its forward axis both near 0.71.
    keeper.GetNode().SetLocalYaw(45);
    keeper.TargetHolder()->SetCurrentTarget(&dummy);
    keeper.GetStateMachine()->SetState(keeper.GetStateMachine()->TargetAttackState());
    world.battle.StepFor(1.0f);
    const glm::vec3 forward = glm::vec3(turning.WorldMatrix() * glm::vec4(0, 0, 1, 0));
    // The target stands at +x. Near that direction x hardly changes with a small error while z
    // changes in proportion to it, so the 0.05 on z is the tighter limit, about 3 degrees.
    EXPECT_NEAR(forward.x, 1, 0.01f);
    EXPECT_NEAR(forward.z, 0, 0.05f);
    const glm::vec3 bannerForward = glm::vec3(upright.WorldMatrix() * glm::vec4(0, 0, 1, 0));
    // The banner keeps facing world +z whatever its parent does, with a far smaller tolerance
    // because it has nothing to turn towards.
    EXPECT_NEAR(bannerForward.z, 1, 1e-4f);
}

}  // namespace
}  // namespace quorvane::test
