#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/units/base_unit.h"
#include "battle/units/moves/furthest_enemy_jump.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_driver_fixture.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace quorvane::test {
namespace {

void FieldKnights(WaveDriver& driver, int count) {
    for (int i = 0; i < count; ++i)
        driver.battle.Spawn("unit.knight", {-4.0f + 2.0f * static_cast<float>(i), 0, 3.0f});
}

// The game's necromancer leaves skeletons when it dies in a running wave; they join the fight at the next
// frame instead of waiting in their spawning state, and the wave ends with the last of them.
TEST(MovesInWaves, TheNecromancersSkeletonsJoinTheRunningFightAndTheWaveEnds) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.necromancer", 1, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    FieldKnights(driver, 5);
    driver.fight->StartWave();
    ASSERT_TRUE(driver.battle.StepUntil([&] { return driver.fight->IsFighting(); }, 2.0f));
    ASSERT_EQ(driver.Enemies(), 1);
    driver.battle.Battle().EnemyUnits().Units().front()->Kill();
    std::vector<BaseUnit*> skeletons = driver.battle.Battle().EnemyUnits().Units();
    ASSERT_EQ(skeletons.size(), 2u);
    driver.battle.Step();
    for (BaseUnit* skeleton : skeletons) {
        BaseUnitStateMachine* machine = skeleton->GetStateMachine();
        EXPECT_NE(machine->CurrentState(), machine->SpawningWaitState());
    }
    // They count towards the wave, and it ends with the last of them.
    EXPECT_EQ(driver.Enemies(), 2);
    for (BaseUnit* skeleton : skeletons)
        skeleton->Kill();
    driver.battle.Step();
    EXPECT_FALSE(driver.fight->IsWaveOn());
}

// The game's bandit jumps onto the furthest knight once the fight has run 1.5 s.
TEST(MovesInWaves, TheBanditJumpsIntoTheKnightsOnceTheFightHasBegun) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.bandit", 1, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    FieldKnights(driver, 3);
    driver.fight->StartWave();
    ASSERT_TRUE(driver.battle.StepUntil([&] { return driver.fight->IsFighting(); }, 2.0f));
    BaseUnit& bandit = *driver.battle.Battle().EnemyUnits().Units().front();
    auto* jump = bandit.GetNode().GetComponent<FurthestEnemyJump>();
    ASSERT_NE(jump, nullptr);
    ASSERT_TRUE(driver.battle.StepUntil([&] { return std::isfinite(jump->LastJumpTime()); }, 2.0f));
    IDamageable* target = bandit.TargetHolder()->CurrentTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(bandit.TargetHolder()->IsForcedTarget);
    EXPECT_LE(glm::distance(bandit.Position(), target->GetTransform().WorldPosition()), 1.0f);
}

// The wave's start is the round start: the game's jackals, fielded by it, open with a throw 0.4 s later,
// before the fight has begun.
TEST(MovesInWaves, TheJackalsOpenTheWaveWithAThrowDownTheField) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.jackal", 2, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    driver.fight->StartWave();
    AbilityObjectPoolContainer& objects = driver.battle.Battle().AbilityObjects();
    driver.battle.StepFor(0.3f);
    EXPECT_EQ(objects.ActiveCount(), 0u);
    driver.battle.StepFor(0.2f);
    EXPECT_EQ(objects.ActiveCount(), 2u);
    EXPECT_FALSE(driver.fight->IsFighting());
}

}  // namespace
}  // namespace quorvane::test
