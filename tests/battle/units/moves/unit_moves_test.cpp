/*
 * Tests the special moves of units in a MovesWorld: the assassins' queued jumps, the spear throws
 * at a round start and the units left behind by a death. A fight start sets the jumps going, a
 * raised round start the throws, and a kill the spawning. The tests then step the battle by frames
 * or seconds and read positions, states and objects in play, so the margins in the checks allow
 * for the length of a frame.
 */
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/moves/assassin_jump_iterator.h"
#include "battle/units/moves/furthest_enemy_jump.h"
#include "battle/units/moves/moves_world.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_factory.h"
#include "battle/units/unit_repository.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace quorvane::test {
namespace {

// Only for units whose template carries the jump, such as e.assassin; for others there is no
// component to dereference.
FurthestEnemyJump& JumpOf(BaseUnit& unit) {
    return *unit.GetNode().GetComponent<FurthestEnemyJump>();
}

// The jump time is not finite until the first jump, which makes it the mark of having jumped.
bool Jumped(BaseUnit& unit) {
    return std::isfinite(JumpOf(unit).LastJumpTime());
}

// Searches the whole tree under the battle's root and drops the objects that are not in play, so
// idle ones do not count.
std::vector<AbilityObject*> ObjectsInPlay(BattleScene& battle) {
    std::vector<AbilityObject*> all;
    battle.Battle().Root().GetComponentsInChildren(all);
    std::erase_if(all, [](AbilityObject* object) { return !object->IsInPlay(); });
    return all;
}

TEST(AssassinJumps, TheFirstJumpsOnceTheDelayHasRunTheOthersOneAFrameAndAReleasedOneIsPassedOver) {
    MovesWorld world;
    // The furthest target for all four assassins: from (0, 6) it is 12 away, the one at (5, 0)
    // about 7.8.
    BaseUnit& far = world.Spawn("p.target", {0, 0, -6});
    world.Spawn("p.target", {5, 0, 0});
    std::vector<BaseUnit*> assassins;
    for (float x : {0.0f, 1.0f, -1.0f, 2.0f})
        assassins.push_back(&world.Spawn("e.assassin", {x, 0, 6}));
    BattleClock& clock = world.battle.Battle().Clock();
    world.battle.Battle().StartFight();
    const float started = clock.Now();

    ASSERT_TRUE(world.battle.StepUntil([&] { return Jumped(*assassins[0]); }, 2.0f));
    const float waited = JumpOf(*assassins[0]).LastJumpTime() - started;
    EXPECT_GE(waited, AssassinJumpIterator::JUMP_DELAY - 1e-4f);
    // Jumps happen on frames, so the wait may overrun the delay by up to one frame; the small term
    // absorbs float rounding.
    EXPECT_LT(waited, AssassinJumpIterator::JUMP_DELAY + BattleScene::FrameSeconds + 1e-4f);
    EXPECT_FALSE(Jumped(*assassins[1]));

    BaseUnit& first = *assassins[0];
    // Landed touching the target, on the side it came from.
    EXPECT_LE(glm::distance(first.Position(), far.Position()), 2 * UnitFactory::DefaultAgentRadius + 1e-3f);
    EXPECT_EQ(first.TargetHolder()->CurrentTarget(), &far);
    EXPECT_TRUE(first.TargetHolder()->IsForcedTarget);
    EXPECT_EQ(first.GetStateMachine()->CurrentState(), first.GetStateMachine()->TargetAttackState());
    // The damage formula finds the jump for its shadowstep window.
    EXPECT_EQ(first.GetNode().GetComponent<IShadowstepJump>(), &JumpOf(first));

    // Killed while waiting in the queue. The next frame goes straight to the third assassin, so a
    // released one does not cost a frame.
    assassins[1]->Kill();
    world.battle.Step();
    EXPECT_TRUE(Jumped(*assassins[2]));
    EXPECT_FALSE(Jumped(*assassins[3]));
    world.battle.Step();
    EXPECT_TRUE(Jumped(*assassins[3]));
    EXPECT_EQ(world.battle.Battle().AssassinJumps().PendingCount(), 0u);
    // The cooldown was cleared by the jump, so the first strike lands at once.
    EXPECT_TRUE(
        world.battle.StepUntil([&] { return far.HealthPoints().CurrentHealthPoints() < 1000; }, 0.5f));
}

TEST(AssassinJumps, WithNoLivingEnemyAnAssassinStaysWhereItIsAndKeepsItsLastJumpTime) {
    MovesWorld world;
    BaseUnit& assassin = world.Spawn("e.assassin", {1, 0, 6});
    world.battle.Battle().StartFight();
    world.battle.StepFor(2.0f);
    EXPECT_FALSE(Jumped(assassin));
    // A turn without a target is used up, not kept for later: the queue is empty although nobody
    // jumped.
    EXPECT_EQ(world.battle.Battle().AssassinJumps().PendingCount(), 0u);
    EXPECT_NEAR(assassin.Position().z, 6, 0.5f);
}

TEST(AssassinJumps, AnEndedFightJumpsNoMoreAndTheNextFightJumpsAgain) {
    MovesWorld world;
    world.Spawn("p.target", {0, 0, -6});
    BaseUnit& assassin = world.Spawn("e.assassin", {0, 0, 6});
    world.battle.Battle().StartFight();
    world.battle.StepFor(1.0f);
    // Ends the fight before the delay has run out. The further second would take it past the
    // delay, so the check below shows that the waiting jump was dropped.
    world.battle.Battle().EndFight();
    world.battle.StepFor(1.0f);
    EXPECT_FALSE(Jumped(assassin));

    world.battle.Battle().StartFight();
    ASSERT_TRUE(world.battle.StepUntil([&] { return Jumped(assassin); }, 2.0f));
    const float jumpedAt = JumpOf(assassin).LastJumpTime();
    world.battle.StepFor(2.0f);
    // Exact equality is meant: two more seconds of the same fight must not write the time again.
    EXPECT_EQ(JumpOf(assassin).LastJumpTime(), jumpedAt);
}

TEST(SpearThrow, AnEnemyThrowsDownTheFieldItsDelayAfterEachRoundStartAndAPauseHoldsTheThrow) {
    MovesWorld world;
    BaseUnit& thrower = world.Spawn("e.thrower", {0, 0, 4});
    world.battle.Battle().RaiseRoundStarted();
    // Frames of zero length stand for the pause. Sixty of them use up none of the 0.4 s, so the
    // delay runs on battle time and not on frames.
    for (int frame = 0; frame < 60; ++frame)
        world.battle.Step(0);
    world.battle.StepFor(0.35f);
    EXPECT_TRUE(ObjectsInPlay(world.battle).empty());
    // Brings the time since the round start to 0.45 s, just past the delay; at 0.35 s nothing had
    // been thrown.
    world.battle.StepFor(0.1f);
    std::vector<AbilityObject*> thrown = ObjectsInPlay(world.battle);
    ASSERT_EQ(thrown.size(), 1u);
    const float from = thrown[0]->GetNode().WorldPosition().z;
    world.battle.StepFor(0.5f);
    // At speed 5 the spear covers about 2.5 in half a second, and an enemy throws towards negative
    // z.
    EXPECT_LT(thrown[0]->GetNode().WorldPosition().z, from - 2);
    EXPECT_NEAR(thrown[0]->GetNode().WorldPosition().x, thrower.Position().x, 0.5f);

    world.battle.Battle().RaiseRoundStarted();
    world.battle.StepFor(0.5f);
    // The first spear is still flying, so the second round start makes two.
    EXPECT_EQ(ObjectsInPlay(world.battle).size(), 2u);
}

TEST(SpearThrow, APlayerThrowsAtOnceTowardsTheEnemiesAndAThrowerGoneBeforeItsDelayThrowsNothing) {
    MovesWorld world;
    world.Spawn("p.thrower", {0, 0, -4});
    BaseUnit& enemy = world.Spawn("e.thrower", {3, 0, 4});
    world.battle.Battle().RaiseRoundStarted();
    // Read without a step in between: a template without throwDelay throws during
    // RaiseRoundStarted itself.
    std::vector<AbilityObject*> thrown = ObjectsInPlay(world.battle);
    ASSERT_EQ(thrown.size(), 1u);
    const float from = thrown[0]->GetNode().WorldPosition().z;
    // The enemy's 0.4 s have not begun to run, and its throw dies with it; the count stays at one
    // after a full second.
    enemy.Kill();
    world.battle.StepFor(1.0f);
    EXPECT_GT(thrown[0]->GetNode().WorldPosition().z, from + 3);
    EXPECT_EQ(ObjectsInPlay(world.battle).size(), 1u);
}

TEST(UnitDeathSpawner, ThreeUnitsAppearInTheSquareRoundTheDeadUnitAsFreshUnitsOfTheirPool) {
    MovesWorld world;
    // A used unit waits in the pool with an earlier life's multipliers and summon mark.
    BaseUnit& used = world.Spawn("e.spawn", {-5, 0, 0});
    used.ApplyDamageMultiplier(3);
    used.ApplyHealthMultiplier(2);
    used.MarkAsAbilitySpawned();
    // Sends the unit back to its pool, where the splitter's death can draw on it.
    used.Kill();

    BaseUnit& splitter = world.Spawn("e.splitter", {2, 0, 3});
    splitter.Kill();
    const UnitData& spawnData = world.definitions.Get<UnitData>("e.spawn");
    std::vector<BaseUnit*> spawned;
    // Picks the units by the address of their definition, which is the one the world spawned from.
    for (BaseUnit* unit : world.battle.Battle().EnemyUnits().Units())
        if (unit->Data() == &spawnData)
            spawned.push_back(unit);
    ASSERT_EQ(spawned.size(), 3u);
    for (BaseUnit* unit : spawned) {
        // Each axis is checked by itself because the area is a square: a corner lies about 0.71
        // from the centre, beyond the radius of 0.5.
        EXPECT_LE(std::abs(unit->Position().x - 2), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(unit->Position().z - 3), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(unit->DamageMultiplier, 1);
        // The plain 20 HP of the definition; a health multiplier of 2 left over from the earlier
        // life would show as 40.
        EXPECT_FLOAT_EQ(unit->HealthPoints().MaxHealthPoints(), 20);
        EXPECT_FALSE(unit->IsAbilitySpawned());
        EXPECT_TRUE(unit->IsReady());
    }
    // Counts every enemy in the battle, so neither the dead splitter nor a stale entry of the used
    // unit remains.
    EXPECT_EQ(world.battle.Battle().EnemyUnits().Units().size(), 3u);
}

}  // namespace
}  // namespace quorvane::test
