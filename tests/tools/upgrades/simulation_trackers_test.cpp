#include "tools/upgrades/simulation_trackers.h"

#include "battle/battle_fixture.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// A knight against two goblins: the one that reaches it and fights gives a lifetime from its first hit to its
// fall; the one that never fights gives none.
TEST(UnitLifeTimeTracker, AnEnemyLivesFromItsFirstHitToItsFallAndOneThatNeverHitsCountsNothing) {
    BattleScene battle;
    UnitLifeTimeTrackerFactory trackers(battle.Battle().Repositories(), battle.Battle().Clock());
    trackers.Initialize();
    UnitLifeTimeTracker& enemies = *trackers.GetTracker(UnitType::ENEMY);
    UnitPowerTracker power(battle.Battle().Repositories());

    BaseUnit& knight = battle.Spawn("unit.knight", {0, 0, 0});
    BaseUnit& fighter = battle.Spawn("enemy.goblin", {0, 0, 4});
    BaseUnit& bystander = battle.Spawn("enemy.goblin", {8, 0, 40});
    EXPECT_EQ(power.GetTotalPower(), battle.Unit("unit.knight").Power());
    battle.Battle().StartFight();

    float firstHit = -1;
    Connection hit = knight.HealthPoints().OnDamageReceived.Connect([&](Damage&) {
        if (firstHit < 0)
            firstHit = battle.Battle().Clock().Now();
    });
    bool fell = false;
    Connection died = fighter.OnDied().Connect([&] { fell = true; });
    ASSERT_TRUE(battle.StepUntil([&] { return fell; }, 30.0f));
    battle.Step();
    const float fall = battle.Battle().Clock().Now();
    bystander.Kill();
    battle.Step();

    const UnitData* goblin = &battle.Unit("enemy.goblin");
    ASSERT_GE(firstHit, 0);
    EXPECT_EQ(enemies.GetSampleCount(goblin), 1);
    const auto& averages = enemies.GetAverageLifetimes();
    ASSERT_EQ(averages.size(), 1u);
    EXPECT_GT(averages.at(goblin), 0);
    EXPECT_LE(averages.at(goblin), fall - firstHit + 0.001f);

    enemies.Reset();
    EXPECT_EQ(enemies.GetSampleCount(goblin), 0);
    EXPECT_TRUE(enemies.GetAverageLifetimes().empty());
    EXPECT_EQ(trackers.GetTracker(static_cast<UnitType>(7)), nullptr);
    trackers.Dispose();
}

}  // namespace
}  // namespace quorvane::test
