/*
 * These tests check how a slot is chosen for a card: the config picks a rule set, and the resolver
 * applies it to the grid. A test stands buildings, marks slots as open to a new building or to a
 * merge, then asks for a position under one named rule set. The choice depends on slot states as
 * well as on the buildings and their levels, so the offer is set again whenever the choice of
 * slots changes. Where the rules leave a tie to chance, the test repeats the draw and accepts any
 * of the tied slots or checks a loose share.
 */
#include "battle/board/building_placement_resolver.h"
#include "battle/board/board_fixture.h"
#include "battle/board/board_kinds.h"
#include "defs/buildings/building_placement_config.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;
using R = BuildingPlacementResolver;

// The members are pasted in as raw JSON after the guid, with the comma added only when there are
// some; an empty string gives a rule set made wholly of defaults.
ContentFiles Rules(const std::string& guid, const std::string& members) {
    return {{"placement_rules/" + guid + ".json",
             "{\"guid\": \"" + guid + "\"" + (members.empty() ? "" : ", " + members) + "}"}};
}

class Resolver : public Board {
  protected:
    // The tower has two further levels so that it can stand at level index 1. In the config the
    // wall has its own rules, the camp is reached through its type, the tower has neither, and
    // "card.gone" names a card that is not defined.
    Resolver()
        : Board(
              BoardCardFiles("tower", "TowerBuildingData", R"("level2LevelUp": {}, "level3LevelUp": {})") +
              BoardCardFiles("wall", "TowerBuildingData") + BoardCardFiles("camp", "UnitSpawnBuildingData") +
              BoardCardFiles("mine", "ResourceBuildingData") + Rules("upgrade", "") +
              Rules("new3",
                    R"("placementPreference": "PREFER_NEW_SLOT", "minEmptySlotsForNewPlacement": 3)") +
              Rules("new0",
                    R"("placementPreference": "PREFER_NEW_SLOT", "minEmptySlotsForNewPlacement": 0)") +
              Rules("random", R"("placementPreference": "RANDOM")") +
              Rules(
                  "empty",
                  R"("placementPreference": "PREFER_NEW_SLOT", "neighborQuantityPreference": "MAXIMUM_EMPTY")") +
              Rules("score", R"("placementPreference": "PREFER_NEW_SLOT", "neighborQuantityPreference":
                    "MAXIMUM_NEIGHBORS", "neighborPriority": ["wall", "mine"],
                    "buildingTypePriority": ["UNIT_SPAWN", "RESOURCE", "CASTLE"])") +
              Rules("near",
                    R"("placementPreference": "PREFER_NEW_SLOT", "buildingTypePriority": ["RESOURCE"])") +
              ContentFiles{
                  {"placement_configs/config.json",
                   R"({"guid": "config", "defaultRules": "upgrade", "buildingRules": {"card.wall": "new3",
                                  "card.gone": "new0"}, "buildingTypeRules": {"UNIT_SPAWN": "random"}})"}}) {}

    const BuildingPlacementRules& RulesOf(const std::string& guid) const {
        return defs.Get<BuildingPlacementRules>(guid);
    }
    // Every open slot shut to the card but the ones given.
    void Offer(const std::vector<GridPosition>& newSlots, const std::vector<GridPosition>& upgradeSlots) {
        // Earlier offers are wiped first, so each call stands alone. Locked slots are passed over,
        // or the ring would lose its LOCKED state.
        for (BuildingSlot* slot : grid.Slots())
            if (!slot->IsLocked())
                slot->SetState(S::DISABLED);
        for (GridPosition position : newSlots)
            grid.GetSlot(position).SetState(S::PLACEMENT_AVAILABLE);
        for (GridPosition position : upgradeSlots)
            grid.GetSlot(position).SetState(S::UPGRADE_AVAILABLE);
    }
    // Empty when the rules find no slot, so callers that dereference it must have offered one.
    std::optional<GridPosition> Find(const std::string& rules) {
        return R::FindPosition(grid, RulesOf(rules));
    }
};

TEST_F(Resolver, TheConfigPicksACardsOwnRulesThenItsTypesThenTheDefault) {
    const auto& config = defs.Get<BuildingPlacementConfig>("config");
    // Addresses are compared, so the very rule set must come back, not one with equal contents.
    EXPECT_EQ(config.GetRules(&Card("wall")), &RulesOf("new3"));
    EXPECT_EQ(config.GetRules(&Card("camp")), &RulesOf("random"));
    EXPECT_EQ(config.GetRules(&Card("tower")), &RulesOf("upgrade"));
    // No card at all also gets the default rules.
    EXPECT_EQ(config.GetRules(nullptr), &RulesOf("upgrade"));
    // A card name no card has is reported rather than left to fall back.
    const std::vector<ContentError> errors = CheckBoardRules(defs.database);
    ASSERT_EQ(errors.size(), 1u);
    // The path names the config section and the key in it, so the bad entry can be found.
    EXPECT_EQ(errors[0].path, "buildingRules.card.gone");
}

TEST_F(Resolver, MergingIsPreferredIntoTheHighestLevel) {
    Stand("tower", {1, 1});
    Stand("tower", {3, 3}, 1);
    Stand("tower", {2, 3}, 1);
    Offer({{2, 2}}, {{1, 1}, {2, 3}, {3, 3}});
    // Two towers share level index 1. The tie goes to (2, 3), which is listed before (3, 3)
    // although it was stood later, and the free slot at (2, 2) is passed over.
    EXPECT_EQ(Find("upgrade"), (GridPosition{2, 3}));
    EXPECT_EQ(R::GetAvailableUpgradeSlots(grid), (std::vector<GridPosition>{{1, 1}, {2, 3}, {3, 3}}));
    EXPECT_EQ(R::GetAvailablePlacementSlots(grid), (std::vector<GridPosition>{{2, 2}}));
}

TEST_F(Resolver, TooFewNewSlotsFallBackToMerging) {
    Stand("tower", {1, 1});
    Offer({{2, 2}, {3, 3}}, {{1, 1}});
    // Two new slots are offered and three are required, so the tower at (1, 1) is taken.
    EXPECT_EQ(Find("new3"), (GridPosition{1, 1}));

    // With nothing to merge into, the unmet minimum no longer matters and either new slot will do.
    Offer({{2, 2}, {3, 3}}, {});
    for (int i = 0; i < 10; ++i) {
        const auto position = Find("new3");
        ASSERT_TRUE(position);
        EXPECT_TRUE(*position == (GridPosition{2, 2}) || *position == (GridPosition{3, 3}));
    }

    // No new slot is enough for no minimum, and there is none.
    Offer({}, {{1, 1}});
    // The minimum of 0 is met by 0 slots, so the search stays with new slots and the possible
    // merge at (1, 1) is not taken.
    EXPECT_EQ(Find("new0"), std::nullopt);
    Offer({}, {});
    EXPECT_EQ(Find("upgrade"), std::nullopt);
}

TEST_F(Resolver, RandomTakesEitherChoiceOnlyWhenBothExist) {
    Offer({{2, 2}}, {});
    EXPECT_EQ(Find("random"), (GridPosition{2, 2}));

    Stand("tower", {1, 1});
    Offer({{2, 2}}, {{1, 1}});
    std::map<int, int> picks;
    // The x alone tells the choices apart: 1 is the merge, 2 the new slot.
    for (int i = 0; i < 200; ++i)
        ++picks[Find("random")->x];
    // An even choice gives about 100 each in 200 draws; the bound of 50 leaves room for chance.
    EXPECT_GT(picks[1], 50);
    EXPECT_GT(picks[2], 50);
}

TEST_F(Resolver, AFavouredNeighbourOutweighsAFavouredType) {
    // Two favoured buildings and three favoured types: a wall next to a slot adds 2 + 3, a camp (the
    // first type) 3, a tower nothing.
    Stand("wall", {1, 3});
    Stand("tower", {1, 1});
    Stand("camp", {3, 3});
    Offer({{1, 2}, {3, 2}}, {});
    // (1, 2) touches the wall and a tower, 5 + 0, while (3, 2) touches one camp, 3.
    EXPECT_EQ(Find("score"), (GridPosition{1, 2}));

    Stand("camp", {3, 1});
    Offer({{1, 2}, {3, 2}}, {});
    // A second camp brings (3, 2) to 3 + 3 = 6, past the wall's 5, so scores add up over the
    // neighbours.
    EXPECT_EQ(Find("score"), (GridPosition{3, 2}));

    // The second favoured building adds 1 + 3: more than a camp, less than a wall.
    Stand("mine", {2, 3});
    Offer({{2, 2}, {3, 2}}, {});
    // (2, 2) touches only the mine, 4, and still loses to the two camps at 6.
    EXPECT_EQ(Find("score"), (GridPosition{3, 2}));
}

TEST_F(Resolver, NewSlotsCanSeekEmptyNeighboursOrFavouredOnes) {
    Stand("wall", {1, 2});
    Stand("wall", {2, 1});
    Offer({{1, 1}, {2, 2}, {3, 3}}, {});
    // (1, 1) has no empty neighbour, (2, 2) two, (3, 3) two: either of the last two.
    for (int i = 0; i < 10; ++i) {
        // Locked neighbours do not count as empty, which is why (3, 3) has two and not four.
        const GridPosition position = *Find("empty");
        EXPECT_TRUE(position == (GridPosition{2, 2}) || position == (GridPosition{3, 3}));
    }

    // Next to a favoured type when one is near, anywhere when none is.
    Offer({{1, 1}, {3, 3}}, {});
    // Only walls stand so far, and their type is not in the list, so both slots tie; about 50 of
    // 100 draws are expected for each.
    std::map<int, int> anywhere;
    for (int i = 0; i < 100; ++i)
        ++anywhere[Find("near")->x];
    EXPECT_GT(anywhere[1], 20);
    EXPECT_GT(anywhere[3], 20);
    // (3, 2) borders (3, 3) but not (1, 1), so the tie is broken and each draw must agree.
    Stand("mine", {3, 2});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Find("near"), (GridPosition{3, 3}));
}

TEST_F(Resolver, ExpandableSlotsAreLockedOnesNextToOpenOnes) {
    grid.ExpandSlot({0, 1});
    const auto expandable = R::GetExpandableSlots(grid);
    // Twelve ring slots border the open square at first; opening (0, 1) takes one away and adds
    // the corner (0, 0), so it is twelve again.
    EXPECT_EQ(expandable.size(), 12u);
    EXPECT_EQ(expandable.front(), (GridPosition{0, 0}));
    // An empty list gives no position instead of a failed draw.
    EXPECT_EQ(R::GetRandomFromList({}), std::nullopt);
}

}  // namespace
}  // namespace quorvane::test
