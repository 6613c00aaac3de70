// The slot views: what each slot shows for the picked-up card, the previews while a card is over a slot,
// the drop, the pointer target, and the random-target preview of a power-up card.

#include "board_views_fixture.h"

#include "engine/gfx/line_renderer.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "ui/board/board_slot_views.h"
#include "ui/board/random_target_highlight_system.h"

#include <algorithm>
#include <map>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;

// Of these cards only "tower" carries "level2LevelUp", and a second tower dropped on the first
// raises its level. "demolish" has no template and is left out of PlainBoardFiles. "lucky" and
// "boost" both pick two random upgradable buildings and differ in their module: "lucky" adds to a
// stat, "boost" raises the level, so a tower at its top level is no target for "boost".
ContentFiles SlotViewFiles() {
    const std::string plain = R"("template": "template.plain")";
    return BoardCardFiles("tower", "TowerBuildingData", plain + R"(, "level2LevelUp": {})") +
           BoardCardFiles("camp", "UnitSpawnBuildingData", plain) +
           BoardCardFiles("mirror", "MirrorBuildingData", plain) +
           BoardCardFiles("demolish", "DestroyExpandBuildingData") +
           BoardCardFiles("lucky", "PowerUpBuildingData",
                          plain + R"(, "activationType": "INSTANT", "targetType": "RANDOM_UPGRADABLE",
                             "randomTargetCount": 2, "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule",
                             "statType": "HP", "value": 3}])") +
           BoardCardFiles("boost", "PowerUpBuildingData",
                          plain + R"(, "activationType": "INSTANT", "targetType": "RANDOM_UPGRADABLE",
                             "randomTargetCount": 2, "upgradeModuleHolder": [{"$type": "LevelUpBuildingUpgradeModule"}])") +
           PlainBoardFiles(R"("tower", "camp", "mirror", "lucky", "boost")");
}

class SlotViews : public BoardViews {
  protected:
    // The map is keyed by the position that each view reports, so the tests do not depend on the
    // order in which BuildBoardSlotViews returns the views. The last Step runs one frame, so a
    // test body starts with views that have been through an update.
    SlotViews() : BoardViews(SlotViewFiles()) {
        views = BuildBoardSlotViews(scene.CreateNode("World"), BoardViewLayout{},
                                    {placement, grid, tracker, nullptr}, slotLayer,
                                    [this](const glm::vec3& w) { return std::optional(Window(w)); });
        for (BuildingSlotView* view : views)
            byPosition[{view->Position().x, view->Position().y}] = view;
        Step();
    }
    // at() throws for a position without a view, where operator[] would add a null entry and crash
    // later. Ring positions such as {0, 0} have views too.
    BuildingSlotView& View(GridPosition position) { return *byPosition.at({position.x, position.y}); }
    // The found node is dereferenced at once, so the name must be that of a node inside the slot's
    // view.
    Node& Part(GridPosition position, const char* name) { return *View(position).GetNode().Find(name); }
    // Reads the outline node's own flag, so the answer does not depend on whether a parent is
    // switched off.
    bool OutlineShown(GridPosition position) { return Part(position, "Outline").IsActiveSelf(); }
    Color OutlineColor(GridPosition position) {
        return Part(position, "Outline").GetComponent<LineRenderer>()->Style().startColor;
    }

    std::vector<BuildingSlotView*> views;
    std::map<std::pair<int, int>, BuildingSlotView*> byPosition;
    // Default colours, since no others are handed to BuildBoardSlotViews. Comparing with these
    // keeps the tests free of literal colour values.
    const BuildingSlotView::Colors colors;
};

// One picked-up tower puts three slots in different states: {1, 1} holds the same building and can
// merge, {2, 2} is empty and open, {0, 0} is locked. Putting the card down then takes both
// outlines away.
TEST_F(SlotViews, EachStateShowsItsGroundOutlineAndMark) {
    Stand("tower", {1, 1});
    Pick("tower");
    EXPECT_TRUE(OutlineShown({1, 1}));
    EXPECT_EQ(OutlineColor({1, 1}), colors.upgradeAvailable);
    EXPECT_EQ(OutlineColor({2, 2}), colors.placementAvailable);
    EXPECT_TRUE(Part({2, 2}, "SlotVisuals").IsActiveSelf());
    // A ring slot stays locked: no ground of its own, no outline and never a pointer target.
    EXPECT_FALSE(Part({0, 0}, "SlotVisuals").IsActiveSelf());
    EXPECT_FALSE(OutlineShown({0, 0}));
    EXPECT_FALSE(View({0, 0}).SlotCollider().IsEnabled());
    EXPECT_TRUE(View({2, 2}).SlotCollider().IsEnabled());

    hand.DeselectBuilding();
    EXPECT_FALSE(OutlineShown({2, 2}));
    EXPECT_FALSE(OutlineShown({1, 1}));
    EXPECT_FALSE(View({2, 2}).SlotCollider().IsEnabled()) << "an empty slot takes no press without a card";
    EXPECT_TRUE(View({1, 1}).SlotCollider().IsEnabled()) << "a building can be pressed";
}

// ConfirmSlot is called directly, without a pointer, so this covers what the drop does and not how
// it is reached. Equal world positions mean that the building has no offset from its slot.
TEST_F(SlotViews, ABuildingBecomesTheChildOfItsSlotView) {
    Pick("tower");
    View({2, 2}).ConfirmSlot();
    BaseBuilding* built = grid.GetSlot({2, 2}).Building();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetNode().Parent(), &View({2, 2}).GetNode());
    EXPECT_EQ(built->GetNode().WorldPosition(), View({2, 2}).GetNode().WorldPosition());
}

// The steps build on each other: the locked slot leaves the card in the hand, the empty slot uses
// it up, and the second tower needs the one just built at {1, 1} to merge with. The merge takes
// LevelIndex to 1 and switches on the level-up effect.
TEST_F(SlotViews, DroppingACardPlaysItByTheSlotsState) {
    Pick("tower");
    View({0, 0}).ConfirmSlot();  // locked: nothing
    EXPECT_EQ(hand.PendingBuildingsCount(), 1);
    View({1, 1}).ConfirmSlot();
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    Pick("tower");
    View({1, 1}).ConfirmSlot();
    EXPECT_EQ(grid.GetSlot({1, 1}).Building()->Runtime().LevelIndex(), 1) << "the same card merges";
    EXPECT_TRUE(Part({1, 1}, "LevelUpVfx").IsActiveSelf());
}

// Four neighbours of {2, 2} are set up as two empty ones, {1, 2} and {2, 1}, and two with
// buildings, {2, 3} and {3, 2}. Only the empty pair may light up.
TEST_F(SlotViews, AMirrorOverASlotLightsItsNeighboursAndLeavingPutsThemBack) {
    Stand("camp", {2, 3});
    Stand("tower", {3, 2});
    Pick("mirror");
    // Entering makes this the tracker's current slot. On the slot itself the ground sprite
    // replaces the outline, while the neighbours show the preview through their state.
    View({2, 2}).EnterSlot();
    EXPECT_EQ(tracker.CurrentSlot(), &grid.GetSlot({2, 2}));
    EXPECT_TRUE(Part({2, 2}, "GroundSprite").IsActiveSelf());
    EXPECT_FALSE(OutlineShown({2, 2}));
    EXPECT_EQ(grid.GetSlot({1, 2}).State(), S::NEIGHBOR_HIGHLIGHTED) << "an empty open neighbour";
    EXPECT_EQ(grid.GetSlot({2, 1}).State(), S::NEIGHBOR_HIGHLIGHTED);
    // Plain buildings field no units, so the mirror has nothing to copy from them.
    EXPECT_NE(grid.GetSlot({2, 3}).State(), S::NEIGHBOR_HIGHLIGHTED);
    EXPECT_NE(grid.GetSlot({3, 2}).State(), S::NEIGHBOR_HIGHLIGHTED);
    EXPECT_EQ(OutlineColor({1, 2}), colors.upgradeAvailable);

    // Leaving must give back the state that suits the card still held, not one state for all: the
    // camp's slot returns to DISABLED because a mirror cannot go there, and the empty one to
    // PLACEMENT_AVAILABLE.
    View({2, 2}).ExitSlot();
    EXPECT_EQ(tracker.CurrentSlot(), nullptr);
    EXPECT_EQ(grid.GetSlot({2, 3}).State(), S::DISABLED);
    EXPECT_EQ(grid.GetSlot({1, 2}).State(), S::PLACEMENT_AVAILABLE);
    EXPECT_FALSE(Part({2, 2}, "GroundSprite").IsActiveSelf());
}

// The same tower at {1, 1} has the upgrade colour under a tower card and the placement colour
// under this one. The slot to be opened gets the upgrade colour instead.
TEST_F(SlotViews, ADestroyExpandCardSwapsTheColoursAndHidesTheExpandMark) {
    Stand("tower", {1, 1});
    Pick("demolish");
    EXPECT_EQ(OutlineColor({1, 1}), colors.placementAvailable) << "the building it destroys";
    // While the card is over {1, 1}, the ring slot beside it at {0, 1} goes to LOCKED_EXPAND.
    // Unlike a plain locked slot it then has an outline and an enabled collider, but its expand
    // mark stays hidden for this card.
    View({1, 1}).EnterSlot();
    EXPECT_EQ(grid.GetSlot({0, 1}).State(), S::LOCKED_EXPAND);
    EXPECT_EQ(OutlineColor({0, 1}), colors.upgradeAvailable);
    EXPECT_FALSE(Part({0, 1}, "ExpandIndicator").IsActiveSelf());
    EXPECT_TRUE(View({0, 1}).SlotCollider().IsEnabled());
}

// A camp can neither be placed on a tower nor merge with it. EnterSlot must then leave the tracker
// alone, or a later drop would have a current slot that the card cannot be played on.
TEST_F(SlotViews, EnteringASlotTheCardCannotUseDoesNothing) {
    Stand("tower", {1, 1});
    Pick("camp");
    View({1, 1}).EnterSlot();
    EXPECT_EQ(tracker.CurrentSlot(), nullptr);
    EXPECT_FALSE(Part({1, 1}, "GroundSprite").IsActiveSelf());
}

TEST_F(SlotViews, ARayThroughASlotFindsItsViewOnlyWhileItTakesPresses) {
    Pick("tower");
    // Runs a frame between the pick-up, which switches the colliders, and the rays cast against
    // them.
    Step();
    PhysicsWorld& physics = *scene.Service<PhysicsWorld>();
    // The ray starts 10 units above the slot and points straight down, limited to the slots'
    // layer. The view is looked up through the parents because the collider may sit on a child
    // node. A miss gives null, which is what the locked slot's disabled collider must produce.
    auto hitAt = [&](GridPosition position) -> BuildingSlotView* {
        const glm::vec3 world = View(position).GetNode().WorldPosition();
        const auto hit = physics.Raycast(Ray{world + glm::vec3(0, 10, 0), {0, -1, 0}}, LayerBit(slotLayer));
        return hit ? hit->collider->GetNode().GetComponentInParent<BuildingSlotView>() : nullptr;
    };
    EXPECT_EQ(hitAt({2, 2}), &View({2, 2}));
    EXPECT_EQ(hitAt({0, 0}), nullptr);
}

// The highlight system is built here and ticked by hand, so its time moves by exactly what a test
// asks for. As a member of the derived class it is made after the hand, grid and repository it is
// given, and destroyed before them.
class RandomHighlights : public SlotViews {
  protected:
    RandomHighlights() : highlights(hand, grid, repository) {}
    int LitCount() const { return static_cast<int>(highlights.GetHighlightedBuildings().size()); }
    // Runs whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest count: 0.9 s
    // gives 54 frames even if the float product falls just under 54.
    void Tick(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            highlights.Tick(1.0f / 60.0f);
    }
    RandomTargetHighlightSystem highlights;
};

TEST_F(RandomHighlights, TwoOfFiveBuildingsAreLitAtATimeAndTheLastLetGoIsNotPickedNext) {
    for (GridPosition p : {GridPosition{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}})
        Stand("camp", p);
    Pick("lucky");
    // A tick of zero length picks the first pair without using up any of their time, so the times
    // below count from here.
    highlights.Tick(0);
    EXPECT_EQ(LitCount(), 2);
    EXPECT_FALSE(highlights.IsHighlightingAllCandidates());
    // A copy, because the following ticks change the system's own list.
    const std::vector<BaseBuilding*> first = highlights.GetHighlightedBuildings();
    auto slotOf = [this](BaseBuilding* building) -> BuildingSlot& {
        return grid.GetSlot(building->Runtime().SlotGridPosition());
    };
    for (BaseBuilding* lit : first)
        EXPECT_EQ(slotOf(lit).State(), S::NEIGHBOR_HIGHLIGHTED);
    // The second highlight was started 0.6 s shorter, so it ends first; look between the changes.
    Tick(0.9f);
    EXPECT_EQ(LitCount(), 2);
    EXPECT_NE(slotOf(first[1]).State(), S::NEIGHBOR_HIGHLIGHTED);
    EXPECT_EQ(highlights.GetHighlightedBuildings().front(), first[0]);
    // Changes fall at 0.6, 1.2, 1.8 s and so on, while the looks fall at 0.9, 1.5, 2.1 s, always
    // 0.3 s from a change. The list is ordered oldest first, so in each pass the front leaves and
    // the back moves up. With five camps, one still lit and one just let go, three are left to
    // choose from.
    for (int pass = 0; pass < 20; ++pass) {
        const std::vector<BaseBuilding*> before = highlights.GetHighlightedBuildings();
        Tick(0.6f);
        const std::vector<BaseBuilding*> after = highlights.GetHighlightedBuildings();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after.front(), before.back()) << "each stays lit 1.2 s, two changes apart";
        EXPECT_NE(after.back(), before.front()) << "the building just let go is not lit again at once";
    }
}

// The tower at {1, 1} starts at level index 1, its top level, so "boost" has two candidates left
// out of three. Three seconds would cover several changes if the lights rotated, and the top tower
// must be missing after all of them.
TEST_F(RandomHighlights, ABuildingTheCardWouldNotChangeIsNeverLit) {
    const BaseBuilding& top = Stand("tower", {1, 1}, 1);
    Stand("tower", {1, 2});
    Stand("tower", {1, 3});
    Pick("boost");
    Tick(3);
    // Two towers below their top level are as many as the card picks.
    EXPECT_TRUE(highlights.IsHighlightingAllCandidates());
    const std::vector<BaseBuilding*> lit = highlights.GetHighlightedBuildings();
    EXPECT_EQ(lit.size(), 2u);
    EXPECT_EQ(std::find(lit.begin(), lit.end(), &top), lit.end());
}

// Two camps and a card that picks two leave nothing to rotate, so both are still lit after 5 s.
// Once the card is down, a tick of zero length is enough to clear them.
TEST_F(RandomHighlights, NoMoreCandidatesThanPicksLightsThemAllUntilTheCardIsPutDown) {
    Stand("camp", {1, 1});
    Stand("camp", {3, 3});
    Pick("lucky");
    Tick(5);
    EXPECT_TRUE(highlights.IsHighlightingAllCandidates());
    EXPECT_EQ(LitCount(), 2);
    hand.DeselectBuilding();
    highlights.Tick(0);
    EXPECT_EQ(LitCount(), 0);
}

}  // namespace
}  // namespace quorvane::test
