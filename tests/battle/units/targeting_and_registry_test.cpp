/*
 * Covers how a unit picks its target and the bookkeeping that serves it: the repositories that
 * search one side's units, the iterator that spreads re-targeting over time, revival and reaction
 * to damage, and the shared stats from which units are made. A target holder asks the enemy
 * repository on Update, first by priority order and then by distance, with rules that depend on
 * the holder's type. While a PositionsHeld object lives, the repository may answer through a grid,
 * and those answers must equal the plain scan's. Most tests call Update or Tick by hand, so a
 * result belongs to that one call.
 */
#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/combat/damage.h"
#include "battle/fake_board.h"
#include "battle/spawning/default_units_amount.h"
#include "battle/spawning/random_units_amount.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/targeting/unit_update_iterator.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "meta/stats/unit_static_stats_repository.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace quorvane::test {
namespace {

// Distances in the tests are chosen around the ranges here: 5 for p.picky, 9 for p.shooter and
// p.wolf. A revive chance of 1 takes the luck out of p.undying. Neither it nor a.hit authors a
// damage, while a.retort authors 3, which matters where abilities take over the unit's damage.
DefinitionFiles TargetingFiles() {
    return {
        AbilityFile("a.hit", MeleeHit(), "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 1"),
        AbilityFile("a.retort", MeleeHit(), "\"CAST_RANGE\": 9, \"DAMAGE\": 3"),
        UnitFile("e.knight", "ENEMY", "\"HP\": 100"),
        UnitFile("e.archer", "ENEMY", "\"HP\": 100"),
        UnitFile("e.sheep", "ENEMY", "\"HP\": 100", "\"isPassive\": true"),
        UnitFile("p.picky", "PLAYER", "\"HP\": 100, \"AGRO_RANGE\": 5",
                 "\"mainAbility\": \"a.hit\", \"targetPriorityOrder\": [\"e.archer\", \"e.knight\"]"),
        UnitFile("p.shooter", "PLAYER", "\"HP\": 100, \"AGRO_RANGE\": 9",
                 "\"mainAbility\": \"a.hit\", \"targetHolderType\": \"DEFAULT_RANGE\""),
        UnitFile("p.wolf", "PLAYER", "\"HP\": 100, \"AGRO_RANGE\": 9",
                 "\"mainAbility\": \"a.hit\", \"targetHolderType\": \"AVOID_PASSIVE\""),
        UnitFile("p.undying", "PLAYER", "\"HP\": 100, \"REVIVE_CHANCE\": 1, \"REVIVE_HEALTH_PERCENT\": 0.5",
                 "\"mainAbility\": \"a.hit\", \"onDamageReceivedAbility\": \"a.retort\"")};
}

// One fresh battle per test, with shortcuts for the enemy side and for a unit's current target.
class Targeting : public ::testing::Test {
  protected:
    Targeting() : world(TargetingFiles()) {}
    UnitRepository& Enemies() { return world.battle.Battle().EnemyUnits(); }
    IDamageable* TargetOf(BaseUnit& unit) { return unit.TargetHolder()->CurrentTarget(); }
    BattleWithDefinitions world;
};

TEST_F(Targeting, ThePriorityOrdersFirstDefinitionWithUnitsDecidesEvenWhenItsUnitsAreOutOfRange) {
    BaseUnit& picky = world.Spawn("p.picky", {0, 0, 0});
    BaseUnit& knight = world.Spawn("e.knight", {0, 0, 2});
    picky.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(picky), static_cast<IDamageable*>(&knight));
    // The flag tells which search found the target. It is true here and false further down for the
    // very same knight, once it is found by distance alone.
    EXPECT_TRUE(picky.TargetHolder()->IsPriorityTarget);
    // Archers come first: one out of range hides the knight from the priority search, and the holder
    // falls back on the closest enemy.
    BaseUnit& archer = world.Spawn("e.archer", {0, 0, 8});
    // The knight at distance 2 is well inside the range of 5, yet the answer is null: an archer
    // exists, so archers decide, and the only one stands at 8.
    EXPECT_EQ(Enemies().GetFirstPriorityUnitInRange({0, 0, 0}, 5,
                                                    {&world.Unit("e.archer"), &world.Unit("e.knight")}),
              nullptr);
    picky.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(picky), static_cast<IDamageable*>(&knight));
    EXPECT_FALSE(picky.TargetHolder()->IsPriorityTarget);
    archer.GetNode().SetWorldPosition({0, 0, 5});
    picky.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(picky), static_cast<IDamageable*>(&archer));  // exactly at range counts
}

// A taunt is counted per definition and not listed twice. The authored order has two entries; two
// additions put the sheep in front once and make three. The first removal lowers the count, and
// the second takes the entry out.
TEST_F(Targeting, ATauntCountedTwiceAndReleasedOnceStaysFirst) {
    BaseUnit& picky = world.Spawn("p.picky", {0, 0, 0});
    UnitPriorityOrder& order = picky.TargetHolder()->PriorityOrder();
    const UnitData* sheep = &world.Unit("e.sheep");
    order.AddPriorityTarget(sheep);
    order.AddPriorityTarget(sheep);
    order.RemovePriorityTarget(sheep);
    ASSERT_EQ(order.PriorityOrder().size(), 3u);
    EXPECT_EQ(order.PriorityOrder()[0], sheep);
    order.RemovePriorityTarget(sheep);
    EXPECT_EQ(order.PriorityOrder().size(), 2u);
}

TEST_F(Targeting, ARangedUnitKeepsItsTargetUntilItIsHitInMeleeAndThenLooksAgain) {
    BaseUnit& shooter = world.Spawn("p.shooter", {0, 0, 0});
    BaseUnit& far = world.Spawn("e.knight", {0, 0, 6});
    shooter.TargetHolder()->Update();
    // A closer enemy within range is not enough to make this holder type let go of the one at
    // distance 6.
    BaseUnit& near = world.Spawn("e.knight", {0, 0, 1});
    shooter.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(shooter), static_cast<IDamageable*>(&far));
    // The hit has to be a melee one. It does not switch the target itself; it lets the next Update
    // search afresh, which finds the knight at distance 1.
    Damage melee(1, 1, {0, 0, 0}, &near, RangeType::MELEE, DamageType::DEFAULT);
    shooter.TakeDamage(melee);
    shooter.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(shooter), static_cast<IDamageable*>(&near));
}

// Both enemies are within the range of 9 and the sheep is the closer, at 1 against 4, so distance
// alone would choose it.
TEST_F(Targeting, AnAvoidingMeleeUnitPassesOverPassiveEnemies) {
    BaseUnit& wolf = world.Spawn("p.wolf", {0, 0, 0});
    world.Spawn("e.sheep", {0, 0, 1});
    BaseUnit& knight = world.Spawn("e.knight", {0, 0, 4});
    wolf.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(wolf), static_cast<IDamageable*>(&knight));
}

TEST_F(Targeting, AForcedTargetStaysUntilItDiesAndTheNextSearchRunsAtOnce) {
    BaseUnit& picky = world.Spawn("p.picky", {0, 0, 0});
    BaseUnit& knight = world.Spawn("e.knight", {0, 0, 1});
    BaseUnit& other = world.Spawn("e.knight", {0, 0, 2});
    // The forced unit stands at 2 and the other knight at 1, so an ordinary search in the Update
    // below would pick the other one.
    picky.TargetHolder()->SetForcedTarget(&other);
    picky.TargetHolder()->Update();
    EXPECT_EQ(TargetOf(picky), static_cast<IDamageable*>(&other));
    // No Update follows. The forced flag is cleared and the new target found as part of the death,
    // so the unit is never left without one while an enemy is near.
    other.Kill();
    EXPECT_FALSE(picky.TargetHolder()->IsForcedTarget);
    EXPECT_EQ(TargetOf(picky), static_cast<IDamageable*>(&knight));
}

TEST_F(Targeting, ReTargetingVisitsEachUnitAboutOncePerSecondCarryingTheRest) {
    for (int i = 0; i < 4; ++i)
        world.Spawn("e.knight", {static_cast<float>(i), 0, 5});
    // With four units each gets a quarter of a second, so that a round takes about one second.
    UnitUpdateIterator iterator(Enemies(), world.battle.Battle().Clock());
    iterator.Initialize();
    BaseUnit* first = iterator.Current();
    // Ticks of 0.1 against a share of 0.25: after one the first unit is still current, and after
    // three the total of 0.3 has moved on and carries 0.05 over. Dropping that rest would make
    // each round longer than a second.
    world.battle.Time().delta = 0.1f;
    iterator.Tick();
    EXPECT_EQ(iterator.Current(), first);
    iterator.Tick();
    iterator.Tick();
    EXPECT_NE(iterator.Current(), first);
    EXPECT_NEAR(iterator.CarriedTime(), 0.05f, 1e-5f);
    // Removing the current unit moves on; removing all leaves nobody.
    BaseUnit* current = iterator.Current();
    current->ReturnToPool();
    EXPECT_NE(iterator.Current(), current);
    // A copy, because ReturnToPool takes the unit out of the repository's own list, which must not
    // change under the loop.
    std::vector<BaseUnit*> units = Enemies().Units();
    for (BaseUnit* unit : units)
        unit->ReturnToPool();
    EXPECT_EQ(iterator.Current(), nullptr);
    // Ticking with nobody left must be harmless, as there is then no unit count to divide the
    // second by.
    iterator.Tick();
    iterator.Dispose();
}

TEST(UnitRepositoryQueries, RangeTestsNearestFirstListsAndTheFurthestInLine) {
    BattleWithDefinitions world(TargetingFiles());
    UnitRepository& enemies = world.battle.Battle().EnemyUnits();
    BaseUnit& straight = world.Spawn("e.knight", {0, 0, -10});
    BaseUnit& aside = world.Spawn("e.knight", {5, 0, -12});
    // The aside unit is the farther of the two, 13 away against 10, so plain distance is not what
    // decides here.
    EXPECT_EQ(enemies.GetFurthestInLineUnit({0, 0, 0}), &straight);
    EXPECT_EQ(enemies.GetFirstUnitInRange({0, 0, 0}, 10), &straight);
    // The same range of 10 that just found the unit standing at exactly 10 finds nobody here: this
    // search leaves out its limit, while GetFirstUnitInRange includes it.
    EXPECT_EQ(enemies.GetClosestUnit({0, 0, 0}, 10, {}), nullptr);
    // From z -11 the distances are 1 and about 5.1, both under 6. The limit of 3 is a maximum, so
    // two units are a full answer, nearest first.
    const auto listed = enemies.GetListUnitsInRange({0, 0, -11}, 6, 3);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], &straight);
    EXPECT_EQ(listed[1], &aside);
    // Asking for two damaged units when none has lost health gives an empty list and not two
    // healthy ones.
    EXPECT_TRUE(enemies.GetMostDamagedUnits(2).empty());
    EXPECT_FALSE(enemies.HasDamagedUnits());
    straight.ReturnToPool();
    straight.ReturnToPool();  // a second removal raises nothing
    EXPECT_EQ(enemies.Units().size(), 1u);
}

// While positions are held the nearest-unit searches look round the point in a grid; they must still
// pick the very unit a scan of the list picks, ties going to the first added, at every range and with
// every filter. The units stand on a half-metre lattice, so that equal distances are common.
TEST(UnitRepositoryQueries, HeldPositionsGiveWhatAScanGives) {
    BattleWithDefinitions world(TargetingFiles());
    UnitRepository& enemies = world.battle.Battle().EnemyUnits();
    std::uint32_t state = 12345;
    auto lattice = [&] {
        // A small fixed generator, so the layout is the same on every run. The low 8 bits are
        // dropped because they repeat quickly in a generator of this kind. The rest modulo 41
        // gives 0 to 40, which becomes -10 to 10 in steps of 0.5.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) % 41) * 0.5f - 10.0f;
    };
    for (int i = 0; i < 150; ++i) {
        // The test for 7 comes first, so unit 21 is a sheep although 3 divides it too. Every
        // eleventh unit stands one unit higher, so the two ways of searching must also treat
        // height alike.
        const char* guid = i % 7 == 0 ? "e.sheep" : (i % 3 == 0 ? "e.archer" : "e.knight");
        const float x = lattice();
        world.Spawn(guid, {x, i % 11 == 0 ? 1.0f : 0.0f, lattice()});
    }
    world.Spawn("e.knight", {60, 0, -45});  // far off, stretching the grid
    // Taken by list index, these are an archer, a knight and a sheep, so each kind has a member
    // the filtered searches must pass over.
    const std::vector<BaseUnit*> ignored{enemies.Units()[3], enemies.Units()[40], enemies.Units()[77]};
    const std::vector<const UnitData*> order{&world.Unit("e.archer"), &world.Unit("e.knight")};
    const std::vector<const UnitData*> sheepFirst{&world.Unit("e.sheep")};
    // Collects the answers in a fixed order, nulls included, then up to four listed units.
    // Comparing two such vectors therefore checks the choice of each search, the order of the list
    // and its length.
    auto answers = [&](const glm::vec3& at, float range) {
        std::vector<const BaseUnit*> found{enemies.GetFirstUnitInRange(at, range),
                                           enemies.GetFirstNonPassiveUnitInRange(at, range),
                                           enemies.GetClosestUnit(at, range, ignored),
                                           enemies.GetClosestTargetableUnit(at, range, ignored),
                                           enemies.GetFirstPriorityUnitInRange(at, range, order),
                                           enemies.GetFirstNonPassivePriorityUnitInRange(at, range, order),
                                           enemies.GetFirstPriorityUnitInRange(at, range, sheepFirst)};
        for (const BaseUnit* unit : enemies.GetListUnitsInRange(at, range, 4))
            found.push_back(unit);
        return found;
    };
    // Includes the extremes: a negative range, zero, and ranges far beyond the field up to
    // infinity, which no grid search may turn into a bad number of cells.
    const float ranges[] = {-1, 0, 0.5f, 1, 2.5f, 5, 9, 30, 1e9f, std::numeric_limits<float>::infinity()};
    int compared = 0;
    int hits = 0;
    // 23 by 17 points with 10 ranges each, 3910 comparisons. They reach past the lattice on every
    // side, so searches also start from places where no unit stands.
    for (float x = -14; x <= 14; x += 1.25f)
        for (float z = -14; z <= 14; z += 1.75f)
            for (float range : ranges) {
                const glm::vec3 at{x, 0, z};
                const auto scanned = answers(at, range);
                // Created after the scan and destroyed at the end of each pass, so the next point
                // is again scanned without held positions before it is searched with them.
                const UnitRepository::PositionsHeld held(enemies);
                ASSERT_EQ(answers(at, range), scanned) << "at " << x << ", " << z << " within " << range;
                ++compared;
                hits += scanned[0] != nullptr ? 1 : 0;
            }
    // Two nulls would compare equal, so the comparison proves something only if many searches find
    // a unit.
    EXPECT_GT(hits, compared / 2) << "most searches find someone";
}

TEST(UnitRepositoryQueries, HeldTheFirstAddedOfTwoAtOneDistanceWinsAndANewcomerCountsAtOnce) {
    BattleWithDefinitions pair(TargetingFiles());
    UnitRepository& side = pair.battle.Battle().EnemyUnits();
    // These stand at x -30 to -9 and z 10 to 22, all well outside the range of 5 around the
    // origin, so they cannot win a search below.
    for (int i = 0; i < 40; ++i)  // enough that the searches use the grid
        pair.Spawn("e.knight", {static_cast<float>(i % 8) * 3 - 30, 0, static_cast<float>(i / 8) * 3 + 10});
    BaseUnit& left = pair.Spawn("e.knight", {-2, 0, 0});
    pair.Spawn("e.knight", {2, 0, 0});
    const UnitRepository::PositionsHeld held(side);
    EXPECT_EQ(side.GetFirstUnitInRange({0, 0, 0}, 5), &left);
    // Spawned while positions are held. At distance 1 it beats the pair at distance 2 in the very
    // next search, so the held data must take in additions.
    BaseUnit& near = pair.Spawn("e.knight", {0, 0, 1});
    EXPECT_EQ(side.GetFirstUnitInRange({0, 0, 0}, 5), &near);
}

TEST(UnitLives, AUnitRevivesOnceAtItsShareAndOnlyItsSecondDeathSendsItBack) {
    BattleWithDefinitions world(TargetingFiles());
    BaseUnit& unit = world.Spawn("p.undying", {0, 0, 0});
    int deaths = 0;
    Connection died = unit.OnDied().Connect([&] { ++deaths; });
    // The first death is turned into a revival at 0.5 x 100 = 50 health, and OnDied is not raised
    // for it.
    unit.Kill();
    EXPECT_TRUE(unit.IsRevived());
    EXPECT_TRUE(unit.IsReady());
    EXPECT_FLOAT_EQ(unit.HealthPoints().CurrentHealthPoints(), 50);
    EXPECT_EQ(deaths, 0);
    // The chance is still 1, so only the rule of one revival per life lets this death count.
    unit.Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(unit.IsReady());
}

TEST(UnitLives, OnlyAHitFromAUnitSetsOffTheOnDamageAbilityWhileEverySourceIsRemembered) {
    BattleWithDefinitions world(TargetingFiles());
    BaseUnit& unit = world.Spawn("p.undying", {0, 0, 0});
    BaseUnit& attacker = world.Spawn("e.knight", {0, 0, 1});
    // The attacker is made the current target before anything hits, so a retort wrongly set off by
    // the tower would show as lost health on it.
    unit.TargetHolder()->SetCurrentTarget(&attacker);
    FakeBuilding& tower = MakeBuilding(world.battle.GetScene(), {0, 0, 2}, 100);
    Damage fromTower(5, 5, {0, 0, 0}, &tower, RangeType::RANGE, DamageType::DEFAULT);
    unit.TakeDamage(fromTower);
    EXPECT_EQ(unit.LastDamageSource(), static_cast<IDamageable*>(&tower));
    EXPECT_FLOAT_EQ(attacker.HealthPoints().CurrentHealthPoints(), 100);
    Damage fromUnit(5, 5, {0, 0, 0}, &attacker, RangeType::MELEE, DamageType::DEFAULT);
    // The retort lands within this call, with no step of the battle: its authored damage of 3
    // takes the attacker from 100 to 97. The two hits of 5 leave the unit far from death, so its
    // revival plays no part.
    unit.TakeDamage(fromUnit);
    EXPECT_EQ(unit.LastDamageSource(), static_cast<IDamageable*>(&attacker));
    EXPECT_FLOAT_EQ(attacker.HealthPoints().CurrentHealthPoints(), 97);
}

TEST(SharedUnits, EachSourceHasItsOwnAndARepositoryKeepsOnePerDefinition) {
    BattleWithDefinitions world(TargetingFiles());
    Battle& battle = world.battle.Battle();
    const UnitData& picky = world.Unit("p.picky");
    // Two units from one definition, made by the factory directly. Changing the first one's health
    // and cast range must leave the second at the authored 100 and 1.
    auto first = battle.PlayerUnitFactory().Create(picky);
    auto second = battle.PlayerUnitFactory().Create(picky);
    first->UnitStats().ChangeBaseStat(UnitStatType::HP, 50);
    first->MainSharedAbility()->AbilityStats().ChangeBaseStat(AbilityStatType::CAST_RANGE, 1);
    EXPECT_FLOAT_EQ(second->UnitStats().GetFinalStat(UnitStatType::HP, 0).Value(), 100);
    EXPECT_FLOAT_EQ(
        second->MainSharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 0).Value(), 1);
    // The repository creates on the first request and returns the same object afterwards, so the
    // addresses are compared. Its entry is separate from the two above and still has 100 health.
    SharedUnit& entry = battle.PlayerSharedUnits().GetSharedUnit(picky);
    EXPECT_EQ(&battle.PlayerSharedUnits().GetSharedUnit(picky), &entry);
    EXPECT_FLOAT_EQ(entry.UnitStats().GetFinalStat(UnitStatType::HP, 0).Value(), 100);
    // Given one set of pools and one repository, the provider answers with them whichever side is
    // asked for.
    SideUnitSpawnProvider lone(battle.UnitPools(), battle.PlayerSharedUnits());
    EXPECT_EQ(&lone.GetPoolManager(UnitType::ENEMY), &battle.UnitPools());
    EXPECT_EQ(&lone.GetSharedUnitRepository(UnitType::PLAYER), &battle.PlayerSharedUnits());
}

TEST(SharedUnits, AnAbilityWithoutItsOwnDamageTakesTheUnitsAndFollowsIt) {
    BattleWithDefinitions world(TargetingFiles());
    auto shared = world.battle.Battle().PlayerUnitFactory().Create(world.Unit("p.undying"));
    // The damage is set after the shared unit and its abilities exist, so the 8 can reach them
    // only if they follow the unit's stat.
    shared->UnitStats().SetBaseStat(UnitStatType::DAMAGE, 8);
    StatValue& retort =
        shared->OnDamageReceivedSharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::DAMAGE, 0);
    StatValue& hit = shared->MainSharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::DAMAGE, 0);
    EXPECT_FLOAT_EQ(retort.Value(), 8);  // the authored 3 gives way at the first change
    EXPECT_FLOAT_EQ(hit.Value(), 8);
}

TEST(SharedUnits, DespawningSummonsSkipsTheDeadAndEmptiesTheList) {
    BattleWithDefinitions world(TargetingFiles());
    AbilitySpawnedUnitsTracker& tracker = world.battle.Battle().SpawnedUnits();
    BaseUnit& alive = world.Spawn("e.knight", {0, 0, 0});
    BaseUnit& dead = world.Spawn("e.archer", {0, 0, 1});
    tracker.Register(alive);
    tracker.Register(dead);
    EXPECT_TRUE(alive.IsAbilitySpawned());
    // The archer has no revival, so it is already gone when the summons are despawned, and the
    // tracker must not send it back again.
    dead.Kill();
    tracker.DespawnAll();
    EXPECT_FALSE(alive.IsReady());
    EXPECT_EQ(tracker.Count(), 0u);
    // The knight left by being despawned and the archer by dying, so the enemy side ends empty.
    EXPECT_TRUE(world.battle.Battle().EnemyUnits().Units().empty());
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(SharedUnits, ARandomCountTakesTheSheetsUnitsAsBonusUnitsAndKeepsItsOwnBase) {
    DefinitionFiles files = TargetingFiles();
    files.push_back(
        UnitFile("p.swarm", "PLAYER", "\"HP\": 10, \"UNITS_AMOUNT\": 3",
                 "\"unitsAmountType\": \"RANDOM\", \"minUnitsAmount\": 2, \"maxUnitsAmount\": 6"));
    // The setup holds a pointer to the sheet, so the sheet is declared before the battle and
    // outlives it.
    UnitStaticStatsRepository sheet;
    BattleSetup setup;
    setup.unitStats = &sheet;
    BattleWithDefinitions world(files, 7, setup);
    const UnitData& swarm = world.Unit("p.swarm");
    // Raised before the factory creates the unit, which is when the bonus is read. Of 2.9 the
    // whole 2 is kept; rounding would give 3. The unit's own base stays 3 because the bonus is
    // held apart from it.
    sheet.IncreaseTargetStat(&swarm, UnitStatType::UNITS_AMOUNT, 2.9f);
    auto shared = world.battle.Battle().PlayerUnitFactory().Create(swarm);
    auto* random = dynamic_cast<RandomUnitsAmount*>(shared->UnitsAmount());
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->BonusUnitsAmount(), 2);
    EXPECT_FLOAT_EQ(shared->UnitStats().GetBaseStat(UnitStatType::UNITS_AMOUNT, 0), 3);
    // A definition that names no amount type gets the default kind. The created unit is a
    // temporary that lasts to the end of this statement, so its pointer is used here and not kept.
    EXPECT_NE(dynamic_cast<DefaultUnitsAmount*>(
                  world.battle.Battle().PlayerUnitFactory().Create(world.Unit("p.picky"))->UnitsAmount()),
              nullptr);
}

}  // namespace
}  // namespace quorvane::test
