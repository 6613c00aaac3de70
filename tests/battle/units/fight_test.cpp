#include "battle/battle_fixture.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(Fight, AKnightAndAGoblinFightWithTheirContentUntilOneDiesAndGoesBackToItsPool) {
    BattleScene battle;
    BaseUnit& knight = battle.Spawn("unit.knight", {0, 0, 0});
    BaseUnit& goblin = battle.Spawn("enemy.goblin", {0, 0, 4});
    battle.Battle().StartFight();

    bool died = false;
    Connection goblinDied = goblin.OnDied().Connect([&] { died = true; });
    ASSERT_TRUE(battle.StepUntil([&] { return died || !knight.IsReady(); }, 30.0f));

    // The knight (120 HP, 12 a swing) outlasts the goblin (40 HP, 6 a stab).
    EXPECT_TRUE(died);
    EXPECT_FALSE(goblin.IsReady());
    EXPECT_TRUE(knight.IsReady());
    EXPECT_LT(knight.HealthPoints().CurrentHealthPoints(), knight.HealthPoints().MaxHealthPoints());
    EXPECT_TRUE(battle.Battle().EnemyUnits().Units().empty());
    EXPECT_EQ(battle.Battle().UnitPools().IdleCount(battle.Unit("enemy.goblin")), 1u);
    EXPECT_EQ(battle.Battle().AbilityObjects().ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
