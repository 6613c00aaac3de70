/*
 * Puts unit-fielding buildings through battle scenes and checks which units stand on the field
 * afterwards. The Make helpers only construct a building; kinds.Place then stands it on the board,
 * after which a barracks has its squad, while the graveyard tests that count deaths skip placing
 * and set the building state themselves. Totals are read from the player's whole unit list, so
 * they cover every building at once. A mirror works in two stages: ProcessMirror accepts a source,
 * and the copy appears only once the battle has been stepped.
 */
#include "battle/buildings/kinds/kinds_fixture.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/buildings/building_views.h"
#include "battle/buildings/kinds/graveyard_building.h"
#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "core/values/stat_value.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class UnitBuildings : public ::testing::Test {
  protected:
    // Only the column reaches the node's world position; the full grid position goes into the
    // runtime. A test that needs the squad passes the result on to kinds.Place.
    UnitSpawnBuilding& MakeBarracks(GridPosition at = {2, 2}) {
        const auto& data = kinds.Card<UnitSpawnBuildingData>("barracks");
        auto& building = kinds.Node<UnitSpawnBuilding>("Barracks", {static_cast<float>(at.x), 0, 0});
        building.Construct(data, kinds.Runtime(data, at), kinds.spawner);
        return building;
    }
    GraveyardBuilding& MakeGraveyard(GridPosition at = {2, 2}) {
        const auto& data = kinds.Card<GraveyardBuildingData>("grave");
        auto& building = kinds.Node<GraveyardBuilding>("Grave");
        building.Construct(data, kinds.Runtime(data, at), kinds.Players(), kinds.spawner,
                           kinds.battle.Battle().SpawnedUnits());
        return building;
    }
    // Looks through all the player's units, not one building's holder, so leftovers of a replaced
    // or despawned squad would raise the count.
    int CountOf(std::string_view guid) {
        int count = 0;
        for (BaseUnit* unit : kinds.Players().Units())
            count += unit->Data()->Guid() == guid ? 1 : 0;
        return count;
    }
    void KillKnights(int count) {
        for (int i = 0; i < count; ++i)
            kinds.Spawn("u.knight", {5, 0, 0}).Kill();
    }

    KindsBattle kinds;
};

TEST_F(UnitBuildings, ASquadStandsWhenPlacedAndIsFieldedAnewWhenItsSizeChanges) {
    UnitSpawnBuilding& barracks = kinds.Place(MakeBarracks());
    ASSERT_EQ(barracks.UnitsHolder()->Units().size(), 3u);
    const std::vector<BaseUnit*> first = barracks.UnitsHolder()->Units();
    for (BaseUnit* unit : first)
        EXPECT_EQ(unit->GetBuildingRuntime(), &barracks.Runtime());

    // Nothing is called on the barracks itself: the change of the shared stat alone has to bring
    // the squad to 3 + 2 = 5.
    barracks.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 2);
    EXPECT_EQ(barracks.UnitsHolder()->Units().size(), 5u);
    // Five in the whole battle: a new squad set beside the old three would give eight.
    EXPECT_EQ(CountOf("u.knight"), 5);
}

TEST_F(UnitBuildings, ASquadsSecondaryAbilitiesAreOnOnlyInFights) {
    UnitSpawnBuilding& barracks = kinds.Place(MakeBarracks());
    // Counts the units whose secondary ability is in any state but the inactive one, comparing
    // states by address.
    const auto isActive = [&] {
        int active = 0;
        for (BaseUnit* unit : barracks.UnitsHolder()->Units()) {
            AbilityStateMachine& machine = unit->SecondaryAbility()->StateMachine();
            active += machine.CurrentState() != &machine.InactiveState() ? 1 : 0;
        }
        return active;
    };
    ASSERT_EQ(barracks.UnitsHolder()->Units().size(), 3u);
    EXPECT_EQ(isActive(), 0);
    barracks.SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(isActive(), 3);
    barracks.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_EQ(isActive(), 0);
}

TEST_F(UnitBuildings, ADespawnReturnsTheLivingAndForgetsTheFallen) {
    UnitSpawnBuilding& barracks = kinds.Place(MakeBarracks());
    barracks.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 2);
    // A copy, because a killed unit leaves the holder's list; after the first kill, an index into
    // the live list could name a different unit.
    std::vector<BaseUnit*> squad = barracks.UnitsHolder()->Units();
    squad[0]->Kill();
    squad[1]->Kill();
    // A fallen unit goes back to its pool and may fight for another building: it is no longer the squad's.
    kinds.Spawn("u.knight", {9, 0, 0});
    EXPECT_EQ(barracks.UnitsHolder()->Units().size(), 3u);
    barracks.DespawnUnits();
    EXPECT_FALSE(barracks.UnitsHolder()->HasUnits());
    // Of the 5 - 2 + 1 = 4 knights on the field, the despawn takes back the squad's 3 and leaves
    // the loose one.
    EXPECT_EQ(CountOf("u.knight"), 1);
}

TEST_F(UnitBuildings, AGraveyardRaisesOneUnitForEveryThreeAlliedDeathsOfAFight) {
    GraveyardBuilding& grave = MakeGraveyard();
    EXPECT_FALSE(grave.HasSpawnableUnits());
    grave.SetBuildingState(BuildingState::FIGHT);
    // With 3 deaths required, 7 raise 2 ghouls and leave 1 in the counter.
    KillKnights(7);
    EXPECT_EQ(CountOf("u.ghoul"), 2);
    EXPECT_EQ(grave.DeathCounter(), 1);
    EXPECT_EQ(kinds.battle.Battle().SpawnedUnits().Count(), 2u);

    // Its own kind and units taken away alive are no deaths.
    for (BaseUnit* unit : kinds.Players().Units())
        if (unit->Data()->Guid() == "u.ghoul") {
            // The loop must end after this kill: a dead unit leaves the list being walked, and
            // going on would use an iterator into a changed list.
            unit->Kill();
            break;
        }
    kinds.Spawn("u.knight", {5, 0, 0}).ReturnToPool();
    EXPECT_EQ(grave.DeathCounter(), 1);

    // Outside a fight deaths are ignored and the leftover 1 is kept; it is the start of the next
    // fight that clears it.
    grave.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    KillKnights(3);
    EXPECT_EQ(grave.DeathCounter(), 1);
    grave.SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(grave.DeathCounter(), 0);
}

TEST_F(UnitBuildings, AGraveyardTakesTheWholePartOfItsDeathsRequired) {
    GraveyardBuilding& grave = MakeGraveyard();
    StatValue& required =
        grave.Runtime().SharedUnit()->UnitStats().GetFinalStat(UnitStatType::DEATHS_REQUIRED, 0);
    grave.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::DEATHS_REQUIRED, -0.1f);
    ASSERT_NEAR(required.Value(), 2.9f, 1e-5f);
    grave.SetBuildingState(BuildingState::FIGHT);
    // A requirement of 2.9 counts as 2, so 4 deaths raise 2 ghouls. Measured against 2.9 itself,
    // or rounded to 3, they would raise only 1.
    KillKnights(4);
    EXPECT_EQ(CountOf("u.ghoul"), 2);

    // Takes the requirement down to about 0. With no whole part left nothing is raised, yet the
    // counter still goes from 0 to 3.
    grave.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::DEATHS_REQUIRED, -2.9f);
    KillKnights(3);
    EXPECT_EQ(CountOf("u.ghoul"), 2);
    EXPECT_EQ(grave.DeathCounter(), 3);
}

TEST_F(UnitBuildings, AMirrorCopiesItsUnitSpawnNeighbourNeverAGraveyardAndDropsTheCopyBeforePlacement) {
    UnitSpawnBuilding& barracks = kinds.Place(MakeBarracks({2, 3}));
    kinds.Place(MakeGraveyard({2, 1}));
    const auto& data = kinds.Card<MirrorBuildingData>("mirror");
    auto& mirror = kinds.Node<MirrorBuilding>("Mirror");
    mirror.Construct(data, kinds.Runtime(data, {2, 2}), kinds.spawner, kinds.grid);
    kinds.Place(mirror);
    EXPECT_FALSE(mirror.HasSpawnableUnits());

    // Each round starts from an emptied mirror and has to find its source again, so taking the
    // graveyard even once in five would fail the checks below.
    for (int attempt = 0; attempt < 5; ++attempt) {
        mirror.DespawnMirrorUnits();
        ASSERT_TRUE(mirror.ProcessMirror());
        // The copy lands when the flash peaks.
        EXPECT_FALSE(mirror.HasClonedUnits());
        kinds.battle.StepFor(0.2f);
        ASSERT_TRUE(mirror.HasClonedUnits());
        // The same shared unit, not an equal one: this identity is why a later stat change at the
        // barracks shows in the mirror's squad.
        EXPECT_EQ(mirror.Runtime().SharedUnit(), barracks.Runtime().SharedUnit());
    }
    EXPECT_EQ(mirror.UnitsHolder()->Units().size(), 3u);
    // The source's later changes reach both squads.
    barracks.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::HP, 5);
    EXPECT_FLOAT_EQ(
        mirror.UnitsHolder()->Units()[0]->SharedUnit()->UnitStats().GetFinalStat(UnitStatType::HP, 0).Value(),
        55);

    mirror.DespawnMirrorUnits();
    EXPECT_FALSE(mirror.HasSpawnableUnits());
    EXPECT_FALSE(mirror.UnitsHolder()->HasUnits());
    EXPECT_EQ(CountOf("u.knight"), 3);
}

TEST_F(UnitBuildings, AMirrorWhoseSourceLeavesDuringTheFlashCopiesNothing) {
    UnitSpawnBuilding& barracks = kinds.Place(MakeBarracks({2, 3}));
    const auto& data = kinds.Card<MirrorBuildingData>("mirror");
    auto& mirror = kinds.Node<MirrorBuilding>("Mirror");
    mirror.Construct(data, kinds.Runtime(data, {2, 2}), kinds.spawner, kinds.grid);
    kinds.Place(mirror);
    // The mirror has accepted its source here; the lines below take that source away while the
    // copy is still pending.
    ASSERT_TRUE(mirror.ProcessMirror());
    barracks.DespawnUnits();
    kinds.repository.RemoveBuilding(barracks);
    kinds.grid.GetSlot({2, 3}).ClearBuilding();
    barracks.GetNode().Destroy();
    kinds.battle.StepFor(0.2f);
    EXPECT_FALSE(mirror.HasClonedUnits());
    EXPECT_FALSE(mirror.UnitsHolder()->HasUnits());
}

TEST_F(UnitBuildings, AMirrorWithNoNeighbourThatFieldsUnitsStaysEmpty) {
    kinds.Place(MakeGraveyard({2, 1}));
    const auto& data = kinds.Card<MirrorBuildingData>("mirror");
    auto& mirror = kinds.Node<MirrorBuilding>("Mirror");
    mirror.Construct(data, kinds.Runtime(data, {2, 2}), kinds.spawner, kinds.grid);
    kinds.Place(mirror);
    // With only a graveyard beside it the mirror refuses at once, and the step that follows shows
    // that no delayed copy was queued.
    EXPECT_FALSE(mirror.ProcessMirror());
    kinds.battle.StepFor(0.2f);
    EXPECT_FALSE(mirror.HasClonedUnits());
}

// A stat-change display that keeps the resource lines it was given.
class ResourceLines : public Component, public IBuildingStatChangeDisplay {
  public:
    void Initialize(BaseBuilding&) override { initialized = true; }
    bool HasQueuedChanges() const override { return !lines.empty(); }
    void QueueResourceChange(const std::string& itemTitle, int amount) override {
        lines.emplace_back(itemTitle, amount);
    }
    bool initialized = false;
    std::vector<std::pair<std::string, int>> lines;
};

TEST_F(UnitBuildings, AResourceBuildingShowsItsGrantOverItself) {
    Node& node = kinds.battle.GetScene().CreateNode("Well");
    // The display must hang under the node before Construct runs: it is not passed in, so the
    // building has to find it there and initialize it.
    auto& display = node.AddChild("Texts").AddComponent<ResourceLines>();
    auto& well = node.AddComponent<ResourceBuilding>();
    const auto& data = kinds.Card<ResourceBuildingData>("well");
    well.Construct(data, kinds.Runtime(data));
    EXPECT_TRUE(display.initialized);
    well.GrantResource();
    ASSERT_EQ(display.lines.size(), 1u);
    EXPECT_EQ(display.lines[0].second, 4);
}

}  // namespace
}  // namespace quorvane::test
