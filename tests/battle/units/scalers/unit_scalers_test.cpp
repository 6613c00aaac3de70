/*
 * Checks the unit components that read a building's neighbour bonuses: scalers that enlarge a
 * model with a count, and a swapper that shows one of two child nodes while a connection is on. A
 * fake bonus source stands in for the board, and its address goes into the battle's setup. A unit
 * reaches a tracker once SetBuildingRuntime hands it the fake's building record; from then on
 * changes arrive through the tracker's event. Killing the unit is the release, after which later
 * events must leave its look alone.
 */
#include "battle/buildings/building_runtime.h"
#include "battle/units/moves/moves_world.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace quorvane::test {
namespace {

class FakeCountTracker : public ICountBonusTracker {
  public:
    int CurrentCount() const override { return count; }
    Event<int>& OnCountChanged() override { return changed; }
    // Stores the count before raising the event, so a handler that reads CurrentCount sees the
    // same number as its argument. Writing to count directly changes the answer silently, which is
    // how a test sets a value that exists before any unit listens.
    void Set(int value) {
        count = value;
        changed(value);
    }
    int count = 0;
    Event<int> changed;
};

class FakeConnectedTracker : public IConnectedBonusTracker {
  public:
    bool IsActive() const override { return active; }
    Event<bool>& OnActiveStateChanged() override { return changed; }
    // Raises the event even when the value is unchanged, so a repeated Set(true) still reaches
    // whoever is connected.
    void Set(bool value) {
        active = value;
        changed(value);
    }
    bool active = false;
    Event<bool> changed;
};

// The board's answer for one building: a tracker of each kind it was given.
class FakeBonuses : public IBuildingBonusTrackers {
  public:
    // Answers by the record's address and the kind. Another building, or a kind with no entry in
    // counts, gets null. The pointer stays good while a test adds more kinds, since std::map does
    // not move its elements on insertion.
    ICountBonusTracker* GetCountTracker(BuildingRuntime& building, BuildingCountBonusKind kind) override {
        if (&building != record)
            return nullptr;
        auto found = counts.find(kind);
        return found == counts.end() ? nullptr : &found->second;
    }
    // Null unless the building is the record and hasConnection is set, so a connection has to be
    // switched on by the test that wants one.
    IConnectedBonusTracker* GetConnectedTracker(BuildingRuntime& building) override {
        return &building == record && hasConnection ? &connected : nullptr;
    }
    // The board's building record of a shipped card; only its identity matters to the trackers.
    std::unique_ptr<BuildingRuntime> runtime =
        std::make_unique<BuildingRuntime>(*GameContent().Find<BaseBuildingData>("building.knight_barracks"));
    // Must stay declared after runtime: members are initialised in declaration order, and this one
    // reads the pointer runtime already holds.
    BuildingRuntime* record = runtime.get();
    std::map<BuildingCountBonusKind, FakeCountTracker> counts;
    FakeConnectedTracker connected;
    bool hasConnection = false;
};

// One template per scaler kind, each scaling the node at Spawn/Model, and one with the two looks
// as children. Glow is authored inactive, so the lit unit shows Plain before any bonus is known.
DefinitionFiles ScalerFiles() {
    const auto scaler = [](const std::string& kind) {
        return "{\"$type\": \"" + kind + "\", \"scaleTarget\": \"Spawn/Model\"}";
    };
    return {TemplateFile("t.adjacent", scaler("UnitAdjacentBuildingScaler")),
            TemplateFile("t.units", scaler("UnitAdjacentUnitsScaler")),
            TemplateFile("t.empty", scaler("UnitEmptyNeighborScaler")),
            TemplateFile("t.grid", scaler("UnitGridBuildingScaler")),
            {"templates/t.lit.json",
             "{\"guid\": \"t.lit\", \"name\": \"Lit\", \"components\": [{\"$type\": "
             "\"UnitConnectedBonusStateSwapper\", \"defaultState\": \"Plain\", \"activeState\": \"Glow\"}], "
             "\"children\": [{\"name\": \"Plain\"}, {\"name\": \"Glow\", \"active\": false}]}"},
            UnitFile("p.adjacent", "PLAYER", "\"HP\": 10", "\"prefab\": \"t.adjacent\""),
            UnitFile("p.units", "PLAYER", "\"HP\": 10", "\"prefab\": \"t.units\""),
            UnitFile("p.empty", "PLAYER", "\"HP\": 10", "\"prefab\": \"t.empty\""),
            UnitFile("p.grid", "PLAYER", "\"HP\": 10", "\"prefab\": \"t.grid\""),
            UnitFile("p.lit", "PLAYER", "\"HP\": 10", "\"prefab\": \"t.lit\"")};
}

// Bonuses is declared before battle because the battle's setup takes its address. Destruction runs
// in reverse, so the battle goes while the trackers and definitions it was given are still alive.
class ScalerWorld {
  public:
    ScalerWorld() : definitions(ScalerFiles()), battle(7, Setup(bonuses)) {
        EXPECT_TRUE(definitions.loaded);
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
    }
    // Spawns without a building. A test attaches the record afterwards, or leaves it out to get a
    // unit that has none.
    BaseUnit& Spawn(std::string_view guid) {
        return *battle.Battle().SpawnUnit(definitions.Get<UnitData>(guid), {0, 0, 0});
    }
    static float ModelScale(BaseUnit& unit) { return unit.ModelTransform()->LocalScale().x; }

    FakeBonuses bonuses;
    MoveDefinitions definitions;
    BattleScene battle;

  private:
    static BattleSetup Setup(FakeBonuses& bonuses) {
        BattleSetup setup;
        setup.buildingBonuses = &bonuses;
        return setup;
    }
};

// The count given to the tracker, the model scale expected while the unit lives, and the scale
// expected right after it is killed.
struct ScalerCase {
    const char* unit;
    BuildingCountBonusKind kind;
    int count;
    float grown;
    float afterRelease;
};

TEST(NeighbourScalers, EachKindGrowsWithItsCountToItsCapAndARuleOfItsOwnAtRelease) {
    // The adjacent row shows a cap: a count of 5 gives 1.5 in the next test, a tenth per building,
    // so 12 would give 2.2 without one and is held at 2.0. The empty-neighbour row alone keeps its
    // grown scale of 2.5 after release; the others go back to 1.
    const ScalerCase cases[] = {
        {"p.adjacent", BuildingCountBonusKind::ADJACENT_BUILDINGS, 12, 2.0f, 1.0f},
        {"p.units", BuildingCountBonusKind::ADJACENT_UNITS, 50, 1.5f, 1.0f},
        {"p.empty", BuildingCountBonusKind::EMPTY_NEIGHBORS, 15, 2.5f, 2.5f},
        {"p.grid", BuildingCountBonusKind::GRID_BUILDINGS, 3, 1.3f, 1.0f},
    };
    for (const ScalerCase& row : cases) {
        SCOPED_TRACE(row.unit);
        ScalerWorld world;
        // Written straight to the field before the unit has its building, so no event is raised
        // and the scaler has to read the current count when the building is attached.
        world.bonuses.counts[row.kind].count = row.count;
        BaseUnit& unit = world.Spawn(row.unit);
        unit.SetBuildingRuntime(world.bonuses.record);
        world.battle.StepFor(0.5f);
        EXPECT_NEAR(ScalerWorld::ModelScale(unit), row.grown, 1e-4f);
        // No step runs between the kill and the check, so the scale must be put back during the
        // kill itself.
        unit.Kill();
        EXPECT_NEAR(ScalerWorld::ModelScale(unit), row.afterRelease, 1e-4f);
    }
}

TEST(NeighbourScalers, AScalerFollowsItsTrackerAndLetsGoOfItAtRelease) {
    ScalerWorld world;
    FakeCountTracker& tracker = world.bonuses.counts[BuildingCountBonusKind::ADJACENT_BUILDINGS];
    BaseUnit& unit = world.Spawn("p.adjacent");
    unit.SetBuildingRuntime(world.bonuses.record);
    // Here the count changes after the building is attached, so 1.5 can be reached only through
    // the event.
    tracker.Set(5);
    world.battle.StepFor(0.5f);
    EXPECT_NEAR(ScalerWorld::ModelScale(unit), 1.5f, 1e-4f);
    unit.Kill();
    // A scaler still connected would grow the model to 1.8 for a count of 8; the scale of 1 shows
    // that the connection ended with the unit.
    tracker.Set(8);
    world.battle.StepFor(0.5f);
    EXPECT_NEAR(ScalerWorld::ModelScale(unit), 1.0f, 1e-4f);
}

// The source has both bonuses ready, a count of 6 and an active connection, but neither unit is
// given the record. A scaler that used the count anyway would show 1.6.
TEST(NeighbourScalers, AUnitWithoutABuildingKeepsItsScaleAndTheDefaultLook) {
    ScalerWorld world;
    world.bonuses.counts[BuildingCountBonusKind::ADJACENT_BUILDINGS].count = 6;
    world.bonuses.hasConnection = true;
    world.bonuses.connected.active = true;
    BaseUnit& summon = world.Spawn("p.adjacent");
    BaseUnit& lit = world.Spawn("p.lit");
    world.battle.StepFor(0.5f);
    EXPECT_NEAR(ScalerWorld::ModelScale(summon), 1.0f, 1e-4f);
    EXPECT_TRUE(lit.GetNode().Find("Plain")->IsActiveSelf());
    EXPECT_FALSE(lit.GetNode().Find("Glow")->IsActiveSelf());
}

TEST(NeighbourScalers, TheConnectionLookShowsExactlyWhileTheBonusIsOnAndGoesBackAtRelease) {
    ScalerWorld world;
    world.bonuses.hasConnection = true;
    BaseUnit& unit = world.Spawn("p.lit");
    Node& plain = *unit.GetNode().Find("Plain");
    Node& glow = *unit.GetNode().Find("Glow");
    unit.SetBuildingRuntime(world.bonuses.record);
    // The connection exists but is off, so attaching the building alone must not switch the look.
    EXPECT_TRUE(plain.IsActiveSelf());
    EXPECT_FALSE(glow.IsActiveSelf());
    world.bonuses.connected.Set(true);
    EXPECT_FALSE(plain.IsActiveSelf());
    EXPECT_TRUE(glow.IsActiveSelf());
    unit.Kill();
    EXPECT_TRUE(plain.IsActiveSelf());
    EXPECT_FALSE(glow.IsActiveSelf());
    // The tracker was never switched off, and this raises the event once more with true. A swapper
    // still listening would hide Plain again.
    world.bonuses.connected.Set(true);
    EXPECT_TRUE(plain.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::test
