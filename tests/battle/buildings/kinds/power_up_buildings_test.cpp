/*
 * Checks which neighbouring or drawn buildings a power-up upgrades, and which standing buildings a
 * power-up or mirror card says it can affect. Barracks and Tower place a building and connect a
 * counter to its slot's upgrade signal; PowerUp places the card under test without a counter. A
 * test lays out the grid, calls one of the activation methods, and compares the counts per
 * building with their total. The layout has to be finished before the activation, since the
 * counters see only what is fired after they connect.
 */
#include "battle/buildings/kinds/kinds_fixture.h"

#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/random_target_highlights.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/units/looks/skin_2d.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorvane::test {
namespace {

// Returns whatever list the test has put in highlighted. It starts empty, which is the case where
// a random power-up makes its own draw.
class PowerUpPreview : public IRandomTargetHighlights {
  public:
    std::vector<BaseBuilding*> GetHighlightedBuildings() const override { return highlighted; }
    std::vector<BaseBuilding*> highlighted;
};

class PowerUps : public ::testing::Test {
  protected:
    UnitSpawnBuilding& Barracks(GridPosition at) {
        const auto& data = kinds.Card<UnitSpawnBuildingData>("barracks");
        auto& building = kinds.Node<UnitSpawnBuilding>("Barracks");
        building.Construct(data, kinds.Runtime(data, at), kinds.spawner);
        return Listen(kinds.Place(building));
    }
    TowerBuilding& Tower(GridPosition at) {
        const auto& data = kinds.Card<TowerBuildingData>("tower");
        auto& tower = kinds.Node<TowerBuilding>("Tower");
        tower.Construct(data, kinds.Runtime(data, at), kinds.Players(), kinds.Enemies(),
                        kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                        UnitType::PLAYER);
        return Listen(kinds.Place(tower));
    }
    PowerUpBuilding& PowerUp(std::string_view card, GridPosition at) {
        const auto& data = kinds.Card<PowerUpBuildingData>(card);
        auto& building = kinds.Node<PowerUpBuilding>("PowerUp");
        // The cell providers and the preview are handed over before Construct and placement, so
        // they are there for both.
        building.Inject(providers, &preview);
        building.Construct(data, kinds.Runtime(data, at));
        return kinds.Place(building);
    }
    template <class Kind>
    Kind& Listen(Kind& building) {
        // The signal belongs to the slot, so the building standing there now is captured as the
        // key to count under. connections is the last member and so is destroyed first, while the
        // map the handlers write to still exists.
        BaseBuilding* listened = &building;
        connections += kinds.grid.GetSlot(building.Runtime().SlotGridPosition())
                           .OnUpgradeReceived.Connect([this, listened] { ++upgrades[listened]; });
        return building;
    }
    int Total() const {
        int total = 0;
        for (const auto& [building, count] : upgrades)
            total += count;
        return total;
    }

    KindsBattle kinds;
    PowerUpCellsProviderFactory providers;
    PowerUpPreview preview;
    std::map<BaseBuilding*, int> upgrades;
    Connections connections;
};

TEST_F(PowerUps, ARingFiresOnlyInTheMiddleOfFourBuildingsOfOneCard) {
    // The first pair is spelled out to give the list its element type; the others convert to it.
    // These are the four slots that share a side with {2, 2}.
    for (GridPosition at : {GridPosition{2, 3}, {2, 1}, {1, 2}, {3, 2}})
        Barracks(at);
    PowerUpBuilding& middle = PowerUp("ring", {2, 2});
    EXPECT_TRUE(middle.ProcessConditionalEffect(kinds.grid));
    EXPECT_EQ(upgrades.size(), 4u);
    EXPECT_EQ(Total(), 4);
    // The other activations are not its own.
    EXPECT_FALSE(middle.OnNeighborLeveledUp(kinds.grid));
    // A ring is not an instant card, so the total has to stay at 4 rather than rise to 8.
    middle.ProcessInstantEffect(kinds.grid);
    EXPECT_EQ(Total(), 4);
}

TEST_F(PowerUps, ARingOnTheEdgeOrWithAMixedRingNeverFires) {
    // Three matching neighbours are all an edge slot has.
    Barracks({0, 3});
    Barracks({0, 1});
    Barracks({1, 2});
    EXPECT_FALSE(PowerUp("ring", {0, 2}).ProcessConditionalEffect(kinds.grid));

    // The barracks at {1, 2} from the first half also borders {2, 2}. With these three that ring
    // is full, so it is the tower alone that keeps it from firing.
    Barracks({2, 3});
    Barracks({2, 1});
    Tower({3, 2});
    EXPECT_FALSE(PowerUp("ring", {2, 2}).ProcessConditionalEffect(kinds.grid));
    EXPECT_EQ(Total(), 0);
}

TEST_F(PowerUps, ASingleCellPowerUpUpgradesExactlyOneValidNeighbourPerIteration) {
    Barracks({1, 2});
    Barracks({3, 2});
    Tower({2, 1});
    PowerUpBuilding& spark = PowerUp("spark", {2, 2});
    // The slot at {2, 3} is empty. A draw that landed on it would leave the total one short, and a
    // double upgrade would put it one over. Thirty rounds also give each of the three neighbours
    // time to be drawn: with even odds, one is missed about twice in 100,000 runs.
    for (int iteration = 1; iteration <= 30; ++iteration) {
        spark.ApplyUpgradesToNeighbors(kinds.grid);
        ASSERT_EQ(Total(), iteration);
    }
    EXPECT_EQ(upgrades.size(), 3u);
}

TEST_F(PowerUps, AnInstantRandomPowerUpUpgradesThePreviewedBuildingsElseItsOwnDraw) {
    UnitSpawnBuilding& a = Barracks({1, 1});
    UnitSpawnBuilding& b = Barracks({1, 3});
    Tower({3, 3});
    // Both previewed buildings are upgraded although the card's randomTargetCount is 1, so the
    // preview replaces the draw and its count. Neither shares a side with {2, 2}, so this card
    // also reaches beyond its neighbours.
    preview.highlighted = {&a, &b};
    PowerUp("lucky", {2, 2}).ProcessInstantEffect(kinds.grid);
    EXPECT_EQ(upgrades[&a], 1);
    EXPECT_EQ(upgrades[&b], 1);
    EXPECT_EQ(Total(), 2);

    upgrades.clear();
    preview.highlighted.clear();
    // The first lucky card still stands on {2, 2} with no counter. Had the draw picked it, the
    // total would be 0.
    PowerUp("lucky", {3, 1}).ProcessInstantEffect(kinds.grid);
    EXPECT_EQ(Total(), 1);
}

TEST_F(PowerUps, AMirrorStaysLitForAUnitSpawnCardWhileItHasAnEmptyNeighbour) {
    Node& node = kinds.battle.GetScene().CreateNode("Mirror");
    Skin2D& skin = node.AddChild("Skin").AddComponent<Skin2D>();
    auto& mirror = node.AddComponent<MirrorBuilding>();
    const auto& data = kinds.Card<MirrorBuildingData>("mirror");
    mirror.Construct(data, kinds.Runtime(data, {2, 2}), kinds.spawner, kinds.grid);
    const auto& barracks = kinds.Card<UnitSpawnBuildingData>("barracks");
    mirror.UpdateSkinForPlacement(barracks, false, 1);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::DEFAULT_SATURATION);
    // With false, a last argument of 0 dims the skin and 1 leaves it lit; true keeps it lit even
    // at 0.
    mirror.UpdateSkinForPlacement(barracks, false, 0);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::INACTIVE_SATURATION);
    mirror.UpdateSkinForPlacement(barracks, true, 0);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::DEFAULT_SATURATION);
}

// A picked-up power-up shows the standing buildings it would change, as a mirror shows those it would copy.
TEST_F(PowerUps, APickedUpPowerUpAffectsTheBuildingsItsTargetTypeAcceptsAndAModuleWouldChange) {
    UnitSpawnBuilding& barracks = Barracks({1, 1});
    TowerBuilding& tower = Tower({3, 3});
    const auto& ring = kinds.Card<PowerUpBuildingData>("ring");
    const auto& mirror = kinds.Card<MirrorBuildingData>("mirror");
    EXPECT_TRUE(CanAffectBuilding(ring, barracks));
    EXPECT_TRUE(CanAffectBuilding(ring, tower));
    EXPECT_TRUE(CanAffectBuilding(mirror, barracks));
    EXPECT_FALSE(CanAffectBuilding(mirror, tower));
    // A plain spawn card changes no standing building, not even one of its own kind.
    EXPECT_FALSE(CanAffectBuilding(kinds.Card<UnitSpawnBuildingData>("barracks"), barracks));

    // Only units: the tower no longer qualifies, and the neighbour highlight passes it by.
    const auto& drill = kinds.Card<PowerUpBuildingData>("drill");
    EXPECT_TRUE(CanAffectBuilding(drill, barracks));
    EXPECT_FALSE(CanAffectBuilding(drill, tower));
    // {2, 1} borders the barracks at {1, 1}. The highlight is cleared for the same position before
    // {3, 2} is tried, which borders the tower at {3, 3}.
    kinds.grid.HighlightNeighborsForBuilding({2, 1}, drill);
    EXPECT_EQ(kinds.grid.GetSlot({1, 1}).State(), BuildingSlotState::NEIGHBOR_HIGHLIGHTED);
    kinds.grid.ClearNeighborHighlights({2, 1});
    kinds.grid.HighlightNeighborsForBuilding({3, 2}, drill);
    EXPECT_NE(kinds.grid.GetSlot({3, 3}).State(), BuildingSlotState::NEIGHBOR_HIGHLIGHTED);
}

}  // namespace
}  // namespace quorvane::test
