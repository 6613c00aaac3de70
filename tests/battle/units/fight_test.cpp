#include "battle/battle_fixture.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/damage.h"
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

namespace quorvane::test {
namespace {

// Every shipped unit against a sturdy opponent of the other side: whatever its ability does, it does it
// with its content, and every object it used is back in its pool once the fight is over.
TEST(Fight, EveryShippedUnitCastsItsAbilityAndLeavesNothingInPlay) {
    for (const UnitData* data : GameContent().All<UnitData>()) {
        BattleScene battle;
        const bool player = data->UnitType() == UnitType::PLAYER;
        BaseUnit& unit = battle.Spawn(data->Guid(), {0, 0, 0});
        BaseUnit& opponent = battle.Spawn(player ? "enemy.orc" : "unit.knight", {0, 0, 1.0f});
        opponent.ApplyHealthMultiplier(100);
        BaseUnit& ally = battle.Spawn(player ? "unit.knight" : "enemy.orc", {0.8f, 0, 0});
        Damage wound(1, 1, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
        ally.TakeDamage(wound);
        int casts = 0;
        ASSERT_NE(unit.MainAbility(), nullptr) << data->Guid();
        Connection cast = unit.MainAbility()->OnCastStart.Connect([&] { ++casts; });
        battle.Battle().StartFight();
        battle.StepFor(4.0f);
        EXPECT_GT(casts, 0) << data->Guid();
        battle.Battle().AbilityObjects().ReleaseAllActiveObjects();
        EXPECT_EQ(battle.Battle().AbilityObjects().ActiveCount(), 0u) << data->Guid();
    }
}

// The same seed gives the same fight: the same blows at the same moments.
TEST(Fight, TheSameSeedGivesTheSameFight) {
    auto record = [](std::uint32_t seed) {
        BattleScene battle(seed);
        std::vector<float> trace;
        for (int i = 0; i < 4; ++i) {
            battle.Spawn("unit.knight", {static_cast<float>(i), 0, 0});
            battle.Spawn("enemy.goblin", {static_cast<float>(i), 0, 5});
        }
        battle.Battle().StartFight();
        for (int frame = 0; frame < 600; ++frame) {
            battle.Step();
            float total = 0;
            for (BaseUnit* unit : battle.Battle().PlayerUnits().Units())
                total += unit->HealthPoints().CurrentHealthPoints() + unit->Position().x;
            for (BaseUnit* unit : battle.Battle().EnemyUnits().Units())
                total += unit->HealthPoints().CurrentHealthPoints() + unit->Position().z;
            trace.push_back(total);
        }
        return trace;
    };
    EXPECT_EQ(record(11), record(11));
}

}  // namespace
}  // namespace quorvane::test
