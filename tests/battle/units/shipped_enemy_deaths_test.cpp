// What a shipped enemy leaves behind when it falls: the necromancer's staff breaks into a bone shard that
// flies at the unit it fought, and two skeletons climb out of its robes.

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/battle_scene.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(ShippedEnemyDeaths, TheNecromancersBoneShardHitsItsFoeAndSkeletonsRise) {
    BattleScene scene;
    BaseUnit& necromancer = scene.Spawn("enemy.necromancer", {0, 0, 4});
    BaseUnit& knight = scene.Spawn("unit.knight", {0, 0, 0});
    necromancer.TargetHolder()->SetCurrentTarget(&knight);
    const float before = knight.HealthPoints().CurrentHealthPoints();
    necromancer.HealthPoints().ForceKill();
    EXPECT_EQ(scene.Battle().EnemyUnits().Units().size(), 2u) << "two skeletons in its place";
    EXPECT_GT(scene.Battle().AbilityObjects().ActiveCount(), 0u);
    EXPECT_TRUE(scene.StepUntil([&] { return knight.HealthPoints().CurrentHealthPoints() < before; }, 1.0f))
        << "the shard never reached the knight";
}

}  // namespace
}  // namespace quorvane::test
