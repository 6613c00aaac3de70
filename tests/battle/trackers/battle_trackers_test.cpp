/*
 * Runs the battle's trackers against spawns, hits and kills and checks what they count and
 * announce. The unit tests draw on the repositories of a BattleScene, which feed the trackers; the
 * building tests add a hand-made board, TrackedBoard, whose added and removed events tell the
 * damage tracker which cards are in play. A tracker is initialised before the events it should
 * count. The expected values are running totals, so an extra blow or spawn in the middle of a test
 * shifts the numbers checked after it.
 */
#include "battle/abilities/spawns/ability_spawn_factory.h"
#include "battle/battle_fixture.h"
#include "battle/combat/damage.h"
#include "battle/fake_board.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/trackers/enemy_kill_tracker_listener.h"
#include "battle/trackers/gameplay_dangerous_tracker.h"
#include "battle/trackers/player_gameplay_progress_tracker.h"
#include "battle/trackers/tracked_buildings.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/unit_repository.h"
#include "defs/buildings/building_data.h"
#include "meta/economy/inventory_item.h"
#include "meta/player/player_gameplay_progress_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace quorvane::test {
namespace {

// The source may be null, for a blow that nobody dealt. The same value goes in as both amounts.
void Hit(IDamageable& target, IDamageable* source, float amount) {
    Damage damage(amount, amount, target.GetTransform().WorldPosition(), source, RangeType::MELEE,
                  DamageType::DEFAULT);
    target.TakeDamage(damage);
}

TEST(BattleTrackers, CountsDangerAndKillsFollowBothSidesRegistries) {
    BattleScene battle;
    UnitCountTrackerFactory counts(battle.Battle().Repositories());
    counts.Initialize();
    GameplayDangerousTracker danger(counts);
    danger.Initialize();
    EnemyKillTracker kills;
    EnemyKillTrackerListener killListener(battle.Battle().EnemyUnits(), kills);
    killListener.Initialize();
    int dangerChanges = 0, killed = 0;
    std::vector<int> enemyCounts;
    // Declared after the counters its lambdas capture and after the trackers it listens to, so it
    // is destroyed before them.
    Connections watching;
    watching += danger.OnDangerousStatusChanged.Connect([&] { ++dangerChanges; });
    watching += kills.OnEnemyKilled.Connect([&] { ++killed; });
    watching += counts.GetTracker(UnitType::ENEMY)->OnUnitCountChanged.Connect([&](int n) {
        enemyCounts.push_back(n);
    });
    // A value outside the two sides yields null instead of a tracker.
    EXPECT_EQ(counts.GetTracker(static_cast<UnitType>(7)), nullptr);

    BaseUnit& knight = battle.Spawn("unit.knight", {0, 0, 0});
    BaseUnit& goblin = battle.Spawn("enemy.goblin", {0, 0, 8});
    battle.Spawn("enemy.goblin", {2, 0, 8});
    EXPECT_EQ(counts.GetTracker(UnitType::PLAYER)->UnitsLeft(), 1);
    EXPECT_EQ(counts.GetTracker(UnitType::ENEMY)->UnitsLeft(), 2);
    EXPECT_FALSE(danger.IsDangerous());

    // The last player unit falls while enemies stand; a new one ends the danger.
    knight.Kill();
    EXPECT_TRUE(danger.IsDangerous());
    EXPECT_EQ(dangerChanges, 1);
    // One line, two changes: the spawn ends the danger (2) and the kill brings it back (3), so the
    // status is announced during both calls without a frame being stepped.
    battle.Spawn("unit.knight", {0, 0, 0}).Kill();
    EXPECT_EQ(dangerChanges, 3);
    EXPECT_TRUE(danger.IsDangerous());

    goblin.Kill();
    EXPECT_EQ(killed, 1);
    // A copy, because a killed unit leaves the repository and would change the list under the
    // loop.
    const std::vector<BaseUnit*> left = battle.Battle().EnemyUnits().Units();
    for (BaseUnit* enemy : left)
        enemy->Kill();
    EXPECT_FALSE(danger.IsDangerous());
    // The fourth change comes from the enemy side running out: danger needs living enemies as well
    // as no player units.
    EXPECT_EQ(dangerChanges, 4);
    EXPECT_EQ(killed, 2);
    // One entry per spawn or death of an enemy: two spawns give 1 and 2, two kills give 1 and 0.
    // The knights' comings and goings leave no entry.
    EXPECT_EQ(enemyCounts, (std::vector<int>{1, 2, 1, 0}));

    // After Dispose a further kill leaves the tally at 2, while the count trackers can still be
    // asked for their last value.
    danger.Dispose();
    counts.Dispose();
    killListener.Dispose();
    battle.Spawn("enemy.goblin", {0, 0, 8}).Kill();
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(counts.GetTracker(UnitType::ENEMY)->UnitsLeft(), 0);
}

// Setting the amount to 0 is no receipt. The step to 3 sets the lasting flag, announces it once
// and ends the watching, so the step to 5 adds no second announcement.
TEST(BattleTrackers, TheFirstInRunCoinOfAPlayersLifeMakesRockPaperScissorsAvailable) {
    PlayerGameplayProgressService progress;
    InventoryItem coins(nullptr, 0);
    int announced = 0;
    Connection watching = progress.OnRpsAvailabilityChanged.Connect([&] { ++announced; });
    PlayerGameplayProgressTracker tracker(progress, &coins);
    tracker.Initialize();
    coins.SetAmount(0);
    EXPECT_FALSE(progress.IsGameplayCoinsReceivedOnce());
    coins.SetAmount(3);
    EXPECT_TRUE(progress.IsGameplayCoinsReceivedOnce());
    EXPECT_FALSE(tracker.IsWatching());
    coins.SetAmount(5);
    EXPECT_EQ(announced, 1);

    // A later run does not watch at all.
    PlayerGameplayProgressTracker later(progress, &coins);
    // Initialize finds the flag already set in the shared progress service, which is why this
    // tracker stays idle although the coins are the same.
    later.Initialize();
    EXPECT_FALSE(later.IsWatching());
}

// The board's buildings as the statistics see them.
struct TrackedFake : ITrackedBuilding {
    // Keeps references only, so the building and the card must outlive this object.
    TrackedFake(FakeBuilding& target, const BaseBuildingData& card) : building(target), data(card) {}
    const BaseBuildingData& BuildingData() const override { return data; }
    IDamageable& Damageable() override { return building; }
    Event<Damage&>& OnDamageReceived() override { return damaged; }
    // A hit taken as the board's health takes it.
    void Take(float amount) {
        Damage damage(amount, amount, {}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
        // Health first, event second: listeners hear of the hit once the building has taken it,
        // and get the same Damage object.
        building.TakeDamage(damage);
        damaged(damage);
    }
    FakeBuilding& building;
    const BaseBuildingData& data;
    Event<Damage&> damaged;
};

// Owns its fakes in one container and lists those in play in another, so a sold building leaves
// the board but still exists.
struct TrackedBoard : ITrackedBuildingRepository {
    Event<ITrackedBuilding&>& OnBuildingAdded() override { return added; }
    Event<ITrackedBuilding&>& OnBuildingRemoved() override { return removed; }
    std::vector<ITrackedBuilding*> Buildings() const override { return placed; }

    TrackedFake& Place(Scene& scene, const BaseBuildingData& card, const glm::vec3& position) {
        TrackedFake& building = fakes.emplace_back(MakeBuilding(scene, position, 500), card);
        // Listed before the event is raised, so a listener that asks for Buildings() already finds
        // the new one.
        placed.push_back(&building);
        added(building);
        return building;
    }
    void Sell(TrackedFake& building) {
        // The building must still be placed, since erasing the end iterator is undefined. It is
        // off the list by the time removed is raised.
        placed.erase(std::find(placed.begin(), placed.end(), &building));
        removed(building);
    }
    Event<ITrackedBuilding&> added;
    Event<ITrackedBuilding&> removed;
    // A deque keeps its elements where they are when it grows at the end; the pointers in placed
    // and the references handed out by Place depend on that.
    std::deque<TrackedFake> fakes;
    std::vector<ITrackedBuilding*> placed;
};

class BuildingDamage : public ::testing::Test {
  protected:
    // Runs after all the members are built and while the board is empty, so the tracker learns of
    // the buildings through the added event.
    BuildingDamage() { tracker.Initialize(); }
    ~BuildingDamage() override { tracker.Dispose(); }

    // Throws on an unknown guid, because the fixture's members bind references to the result and
    // have no null to hold.
    static const BaseBuildingData& Card(std::string_view guid) {
        const BaseBuildingData* card = GameContent().Find<BaseBuildingData>(guid);
        if (card == nullptr)
            throw std::runtime_error("no card " + std::string(guid));
        return *card;
    }

    BattleScene battle;
    TrackedBoard board;
    // Must stay below battle and board: members are built in order of declaration, and this one
    // takes its arguments from both. It is also destroyed before them.
    BuildingDamageTracker tracker{board, battle.Battle().EnemyUnits(), battle.Battle().PlayerUnits()};
    const BaseBuildingData& tower = Card("building.archer_tower");
    const BaseBuildingData& barracks = Card("building.knight_barracks");
};

TEST_F(BuildingDamage, CardsCountTheirBuildingsAndTheUnitsTheyFieldBothWays) {
    TrackedFake& towerA = board.Place(battle.GetScene(), tower, {-3, 0, 0});
    TrackedFake& towerB = board.Place(battle.GetScene(), tower, {3, 0, 0});
    board.Place(battle.GetScene(), barracks, {0, 0, -2});
    BaseUnit& knight = battle.Spawn("unit.knight", {0, 0, 1});
    BaseUnit& archer = battle.Spawn("unit.archer", {1, 0, 1});  // fielded by no card on the board
    BaseUnit& goblin = battle.Spawn("enemy.goblin", {0, 0, 4});

    // Damage dealt is summed by card, not by building: the two towers give 5 + 7 = 12. The
    // knight's 4 goes to the barracks, while the archer's 9 and the 3 without a source reach no
    // record.
    Hit(goblin, &towerA.building, 5);
    Hit(goblin, &towerB.building, 7);
    Hit(goblin, &knight, 4);
    Hit(goblin, &archer, 9);
    Hit(goblin, nullptr, 3);
    // Received damage works the other way round: the knight's 6 counts for the barracks that field
    // it, and the 11 that towerB takes counts for the tower card.
    Hit(knight, &goblin, 6);
    towerB.Take(11);
    EXPECT_EQ(tracker.GetBuildingData(&knight), &barracks);
    EXPECT_EQ(tracker.GetBuildingData(&archer), nullptr);
    tracker.TrackHealingDone(tracker.GetBuildingData(&knight), 2);
    // Healing without a card is dropped, so the 50 shows up in neither record.
    tracker.TrackHealingDone(nullptr, 50);

    const std::vector<BuildingDamageRecord> records = tracker.GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].BuildingData, &tower);
    EXPECT_FLOAT_EQ(records[0].TotalDamageDealt, 12);
    EXPECT_FLOAT_EQ(records[0].TotalDamageReceived, 11);
    EXPECT_EQ(records[1].BuildingData, &barracks);
    EXPECT_FLOAT_EQ(records[1].TotalDamageDealt, 4);
    EXPECT_FLOAT_EQ(records[1].TotalDamageReceived, 6);
    EXPECT_FLOAT_EQ(records[1].TotalHealingDone, 2);

    // A sold tower keeps its record but no longer counts; a released unit no longer counts either.
    board.Sell(towerA);
    // towerA is off the board but still alive in the fakes, so it can serve as a source; the
    // tower's total stays at 12 instead of rising to 17.
    Hit(goblin, &towerA.building, 5);
    knight.Kill();
    Hit(goblin, &knight, 5);
    EXPECT_FLOAT_EQ(tracker.GetRecords()[0].TotalDamageDealt, 12);
    EXPECT_FLOAT_EQ(tracker.GetRecords()[1].TotalDamageDealt, 4);
}

// The heals hold the statistics by handle: they count from Initialize for as long as the tracker lives.
TEST(BuildingDamageTracker, CountsTheBattlesDirectHealsOnceInitialisedAndForAsLongAsItLives) {
    BattleScene battle;
    TrackedBoard board;
    AbilitySpawnFactory& spawns = battle.Battle().Spawns();
    // Held by pointer so that the test can end the tracker's life while the battle goes on. The
    // fixture's tracker does without the last argument.
    auto tracker = std::make_unique<BuildingDamageTracker>(board, battle.Battle().EnemyUnits(),
                                                           battle.Battle().PlayerUnits(), &spawns);
    EXPECT_EQ(spawns.HealingTracker(), nullptr);
    tracker->Initialize();
    EXPECT_EQ(spawns.HealingTracker(), tracker.get());
    tracker->Dispose();
    tracker.reset();
    EXPECT_EQ(spawns.HealingTracker(), nullptr);
}

TEST_F(BuildingDamage, TheSnapshotKeepsNonZeroRecordsAndARestoreAddsThemToCardsOnTheBoard) {
    TrackedFake& archerTower = board.Place(battle.GetScene(), tower, {-3, 0, 0});
    board.Place(battle.GetScene(), barracks, {0, 0, -2});
    BaseUnit& goblin = battle.Spawn("enemy.goblin", {0, 0, 4});
    Hit(goblin, &archerTower.building, 8);

    const std::vector<DamageStatsSaveData> saved = tracker.CollectDamageStats();
    // The barracks are on the board too, but with nothing dealt, received or healed they get no
    // entry.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].BuildingDataGuid, "building.archer_tower");
    EXPECT_FLOAT_EQ(saved[0].TotalDamageDealt, 8);

    // A run resumes on a new board that has the barracks but no archer tower.
    TrackedBoard resumed;
    // Shares the unit repositories with the fixture's tracker, but no blow falls after this point,
    // so its totals come from RestoreRecords alone.
    BuildingDamageTracker restored(resumed, battle.Battle().EnemyUnits(), battle.Battle().PlayerUnits());
    restored.Initialize();
    // Placed before the restore, which adds only to cards already on the board.
    resumed.Place(battle.GetScene(), barracks, {0, 0, -2});
    std::vector<DamageStatsSaveData> entries = saved;
    entries.push_back({"building.knight_barracks", 1, 2, 3});
    restored.RestoreRecords(entries);
    // The second call shows that a restore adds instead of overwriting: 1, 2, 3 become 2, 4, 6.
    // The archer tower's entry is skipped both times, without a record or an error.
    restored.RestoreRecords(entries);
    const std::vector<BuildingDamageRecord> records = restored.GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].BuildingData, &barracks);
    EXPECT_FLOAT_EQ(records[0].TotalDamageDealt, 2);
    EXPECT_FLOAT_EQ(records[0].TotalDamageReceived, 4);
    EXPECT_FLOAT_EQ(records[0].TotalHealingDone, 6);
    restored.Dispose();
}

}  // namespace
}  // namespace quorvane::test
