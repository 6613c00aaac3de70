#include "tools/upgrades/simulation_trackers.h"

#include "battle/battle_fixture.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_driver_fixture.h"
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

// What the target really took from a hit by the source.
float Hit(BaseUnit& target, BaseUnit& source, float amount) {
    Damage hit(amount, amount, target.GetNode().WorldPosition(), &source, RangeType::MELEE,
               DamageType::DEFAULT);
    target.HealthPoints().TakeDamage(hit);
    return hit.ActualDamage;
}

// The defenders stand far behind the enemy grid, so nobody fights unless the test says so.
constexpr glm::vec3 FarBack{0, 0, 40};

TEST(EnemySurvivalSnapshotTracker, TheShareLeftWhenTheLastDefenderFallsIsTakenOnceAWave) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.goblin", 4, 7}}, {{"enemy.goblin", 2, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    EnemySurvivalSnapshotTracker survival(driver.battle.Battle().Repositories(), driver.counts,
                                          *driver.waves);

    // One of the four falls and two join later: five of the four that began are left, 125%.
    BaseUnit& knight = driver.battle.Spawn("unit.knight", FarBack);
    driver.waves->StartWave();
    ASSERT_EQ(driver.Enemies(), 4);
    driver.battle.Battle().EnemyUnits().Units().front()->Kill();
    driver.battle.Spawn("enemy.goblin", {8, 0, -30});
    driver.battle.Spawn("enemy.goblin", {-8, 0, -30});
    driver.battle.Step();
    EXPECT_FALSE(survival.HasSnapshot());
    EXPECT_EQ(survival.GetSurvivalPercentByCount(), EnemySurvivalSnapshotTracker::NO_SNAPSHOT_VALUE);
    knight.Kill();
    driver.battle.Step();
    ASSERT_TRUE(survival.HasSnapshot());
    EXPECT_FLOAT_EQ(survival.GetSurvivalPercentByCount(), 125);

    // A second last fall in the same wave keeps the first snapshot.
    BaseUnit& late = driver.battle.Spawn("unit.knight", FarBack);
    driver.battle.Battle().EnemyUnits().Units().front()->Kill();
    late.Kill();
    driver.battle.Step();
    EXPECT_FLOAT_EQ(survival.GetSurvivalPercentByCount(), 125);
    driver.waves->CompleteCurrentWave();

    // A wave the player never has units in gives none, and the last wave's is gone.
    driver.waves->StartWave();
    EXPECT_FALSE(survival.HasSnapshot());
    driver.battle.Battle().EnemyUnits().Units().front()->Kill();
    driver.battle.Step();
    EXPECT_FALSE(survival.HasSnapshot());
    EXPECT_EQ(survival.GetSurvivalPercentByCount(), EnemySurvivalSnapshotTracker::NO_SNAPSHOT_VALUE);
}

TEST(EnemyUnitsDamageDealtTracker, EachEnemyTypeAveragesWhatItsUnitsDealtToTheDefendersInTheWave) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.goblin", 2, 7}}, {{"enemy.goblin", 1, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    EnemyUnitsDamageDealtTracker damage(driver.battle.Battle().Repositories(), *driver.waves);
    const std::string goblin = driver.battle.Unit("enemy.goblin").Guid();

    BaseUnit& knight = driver.battle.Spawn("unit.knight", FarBack);
    driver.waves->StartWave();
    const std::vector<BaseUnit*> goblins = driver.battle.Battle().EnemyUnits().Units();
    ASSERT_EQ(goblins.size(), 2u);
    const float first = Hit(knight, *goblins[0], 10);
    ASSERT_GT(first, 0);
    EXPECT_EQ(damage.GetSampleCount(goblin), 2);
    EXPECT_EQ(damage.GetAliveCount(goblin), 2);
    EXPECT_FLOAT_EQ(damage.GetAverageDamage().at(goblin), first / 2);

    // A fallen goblin keeps its total as a sample; a defender that joins later is followed; hits by the
    // player's own units count for nobody.
    goblins[0]->Kill();
    BaseUnit& archer = driver.battle.Spawn("unit.archer", FarBack + glm::vec3(2, 0, 0));
    const float second = Hit(archer, *goblins[1], 6);
    Hit(knight, archer, 5);
    EXPECT_EQ(damage.GetSampleCount(goblin), 2);
    EXPECT_EQ(damage.GetAliveCount(goblin), 1);
    ASSERT_EQ(damage.GetAverageDamage().size(), 1u);
    EXPECT_FLOAT_EQ(damage.GetAverageDamage().at(goblin), (first + second) / 2);
    driver.waves->CompleteCurrentWave();

    // The next wave starts from nothing.
    driver.waves->StartWave();
    EXPECT_EQ(damage.GetSampleCount(goblin), 1);
    EXPECT_FLOAT_EQ(damage.GetAverageDamage().at(goblin), 0);
}

}  // namespace
}  // namespace quorvane::test
