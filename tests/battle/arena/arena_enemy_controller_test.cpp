/*
 * Plays the arena opponent through its turns on small hand-written content: a strategy is chosen,
 * cards are dealt, tokens open slots, the hand is placed and units spawn. Chances of 1 and
 * single-card lists make many results certain, so they are compared exactly; where a random pick
 * remains, the tests check a rule that holds for whichever pick comes. An override is set before
 * Start, cards are dealt after it, and placing follows a preparing call. Tests that loop over
 * cases build a fresh match for each, because strategy, hand and recent names last between calls.
 */
#include "battle/arena/arena_enemy_controller.h"

#include "battle/arena/opponent_match.h"
#include "battle/board/board_definitions.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/played_board.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/units/unit_repository.h"
#include "defs/arena/arena_kinds.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// Cards of three kinds; strategies for the first three matches, for the pool and for single rules; a low
// tier with a pool, a high tier whose opponent is always dealt a weak card, and a top tier without a pool.
ContentFiles OpponentFiles() {
    const std::string plain = R"("template": "template.plain")";
    // A rating falls in the highest tier whose requirement it reaches: with 100, 2000, 3000 and
    // 4000 below, 150 plays in low, 2100 and 2500 in weak, 3500 in bare, 4500 in lopsided and 50
    // in none. Moving a requirement therefore changes what the tests meet. The pool offers towers
    // and camps after a win but camps alone after a loss.
    return BoardCardFiles("camp", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "squad")") +
           BoardCardFiles("tower", "TowerBuildingData",
                          plain + R"(, "towerData": "t", "level2LevelUp": {})") +
           BoardCardFiles("boost", "BuffBuildingData",
                          R"("targetType": "UNITS_ONLY", "upgradeModuleHolder": [{"$type":
                             "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 3}])") +
           PlainBoardFiles(R"("tower", "camp")") +
           ContentFiles{
               {"towers/t.json", R"({"guid": "t", "stats": {"HP": 50}})"},
               {"units/squad.json", R"({"guid": "squad", "unitType": "PLAYER", "maxUnitsAmount": 10,
                   "stats": {"HP": 10, "UNITS_AMOUNT": 2}})"},
               {"upgrades/heal.json", R"({"guid": "heal", "$type": "RestoreCastleHealthUpgrade"})"},
               {"placement_rules/merge.json", R"({"guid": "merge", "placementPreference": "PREFER_UPGRADE",
                   "minEmptySlotsForNewPlacement": 1})"},
               {"placement_configs/merging.json", R"({"guid": "merging", "defaultRules": "merge"})"},
               {"arena/strategies/first.json", R"({"guid": "first", "availableCards": ["card.tower"],
                   "upgradesForced": ["card.camp", "heal", "card.camp"], "upgradesPriority": ["card.tower"],
                   "priorityChance": 1})"},
               {"arena/strategies/second.json", R"({"guid": "second", "availableCards": ["card.tower"]})"},
               {"arena/strategies/third.json", R"({"guid": "third", "availableCards": ["card.tower"]})"},
               {"arena/strategies/towers.json", R"({"guid": "towers", "availableCards": ["card.tower"]})"},
               {"arena/strategies/camps.json", R"({"guid": "camps", "availableCards": ["card.camp"]})"},
               {"arena/strategies/mergers.json", R"({"guid": "mergers", "availableCards": ["card.tower"],
                   "buildingPlacementConfig": "merging"})"},
               {"arena/strategies/adaptive.json",
                R"({"guid": "adaptive", "availableCards": ["card.tower", "card.camp", "card.boost"],
                   "upgradesPriority": ["card.tower"], "priorityChance": 1})"},
               {"arena/strategies/empty.json", R"({"guid": "empty"})"},
               {"arena/strategy_pools/pool.json",
                R"({"guid": "pool", "afterWinStrategies": ["towers", "camps"], "afterLoseStrategies": ["camps"]})"},
               {"arena/tiers/low.json", R"({"guid": "low", "requiredRating": 100, "strategyPool": "pool"})"},
               {"arena/tiers/weak.json", R"({"guid": "weak", "requiredRating": 2000, "strategyPool": "pool",
                   "enemyWeakCards": ["card.boost"], "enemyWeakCardsStartRound": 0, "enemyWeakCardChance": 1})"},
               {"arena/tiers/bare.json", R"({"guid": "bare", "requiredRating": 3000})"},
               {"arena/strategy_pools/winners.json",
                R"({"guid": "winners", "afterWinStrategies": ["towers"]})"},
               {"arena/tiers/lopsided.json",
                R"({"guid": "lopsided", "requiredRating": 4000, "strategyPool": "winners"})"},
               {"arena/config/arena.json",
                R"({"guid": "arena", "tiers": ["low", "weak", "bare", "lopsided"],
                   "firstFightStrategies": ["first", "second", "third"]})"},
               {"buildings/castle.json", R"({"guid": "castle", "$type": "CastleBuildingData"})"},
           };
}

// The base is built with no files because the arena kinds have to be registered before files of
// those kinds are read; only then does the body load everything.
class OpponentDefinitions : public BoardDefinitions {
  public:
    OpponentDefinitions() : BoardDefinitions({}) {
        RegisterArenaKinds(kinds);
        Load(OpponentFiles());
    }
};

class ArenaOpponent : public ::testing::Test {
  protected:
    ArenaOpponent()
        : match(defs.Get<ArenaConfig>("arena"), defs.Get<BuildingDataCollection>("all"), inventory,
                Patterns(), Castle()) {}
    // A fatal assertion needs a function returning void, so the load check cannot sit in the
    // constructor. When it fails, GoogleTest skips the test body.
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }

    ArenaEnemyController& Controller() { return *match.controller; }
    const CastleBuildingData& Castle() { return defs.Get<CastleBuildingData>("castle"); }
    // The game's own, so that squads have places to stand.
    static const SlotGridSpawnPatternsSettings& Patterns() {
        return *GameContent().Find<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid");
    }
    const ArenaEnemyStrategyData& Strategy(const char* guid) {
        return defs.Get<ArenaEnemyStrategyData>(guid);
    }
    // Returns the whole pending hand in dealing order, not just this call's cards. A deal that
    // yields no card adds no entry, so the result can be shorter than count.
    std::vector<std::string> Deal(int count) {
        for (int i = 0; i < count; ++i)
            Controller().ReceiveRandomCard();
        return match.Pending();
    }
    // Counts the cards taken from the hand, not the buildings that result: a merged or dropped
    // card counts too, so twelve cards on nine slots still give 12.
    int PlaceAll() {
        Controller().PreparePendingBuildings();
        int played = 0;
        while (Controller().PlaceNextBuilding())
            ++played;
        return played;
    }

    // The order matters: the constructor reads defs and inventory to build match, so both must
    // exist first, and match is destroyed before them.
    OpponentDefinitions defs;
    GameplayInventoryCollection inventory;
    OpponentMatch match;
};

// Fights 1 to 3 read firstFightStrategies by position. Fight 1 at 3500 lies in bare, which has no
// pool, and still gets its strategy. Fight 4 is the first to ask the pool, where either name may
// come up.
TEST_F(ArenaOpponent, TheFirstMatchesPlayTheirStrategiesInOrderWhateverTheTierAndTheFourthDrawsFromThePool) {
    struct Case {
        int fightNumber;
        int rating;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{1, 3500, {"first"}}, Case{2, 150, {"second"}}, Case{3, 2500, {"third"}},
                          Case{4, 150, {"towers", "camps"}}}) {
        SCOPED_TRACE("match " + std::to_string(c.fightNumber));
        OpponentMatch fresh(defs.Get<ArenaConfig>("arena"), defs.Get<BuildingDataCollection>("all"),
                            inventory, Patterns(), Castle());
        fresh.Start(c.rating, c.fightNumber);
        ASSERT_NE(fresh.controller->ActiveStrategy(), nullptr);
        const std::string chosen = fresh.controller->ActiveStrategy()->Guid();
        EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), chosen), c.expected.end()) << chosen;
        EXPECT_EQ(fresh.arena.RecentStrategyNames(), std::vector<std::string>{chosen});
    }
}

// Fight 10 is past the first matches, so the pool decides. With towers met lately only camps is
// left after a win; after a loss camps is the whole list, so it is played again although just met.
TEST_F(ArenaOpponent, ThePoolAvoidsTheStrategiesMetLatelyUnlessItHasNoOtherAndKeepsTheLastThree) {
    struct Case {
        std::vector<std::string> recent;
        bool isAfterWin;
        std::set<std::string> expected;
    };
    for (const Case& c :
         {Case{{"towers"}, true, {"camps"}}, Case{{"camps"}, true, {"towers"}},
          Case{{"x", "towers", "camps"}, true, {"towers", "camps"}}, Case{{"camps"}, false, {"camps"}}}) {
        OpponentMatch fresh(defs.Get<ArenaConfig>("arena"), defs.Get<BuildingDataCollection>("all"),
                            inventory, Patterns(), Castle());
        // Set before Start, which both reads the history to choose and adds its choice to it.
        fresh.recent = c.recent;
        fresh.Start(150, 10, c.isAfterWin);
        ASSERT_NE(fresh.controller->ActiveStrategy(), nullptr);
        const std::string chosen = fresh.controller->ActiveStrategy()->Guid();
        EXPECT_TRUE(c.expected.count(chosen)) << chosen;
        const std::vector<std::string>& recent = fresh.arena.RecentStrategyNames();
        EXPECT_LE(recent.size(), 3u);
        EXPECT_EQ(recent.back(), chosen);
        // A repeated strategy moves to the end: from x, towers, camps, a new towers has to replace
        // its own old entry, as dropping only the oldest name would leave towers, camps, towers.
        EXPECT_EQ(std::count(recent.begin(), recent.end(), chosen), 1);
    }
}

// Fight 1 would otherwise play the strategy first, so getting camps shows that the override also
// beats the first-match list.
TEST_F(ArenaOpponent, AnOverrideIsPlayedAndRecordedNowhere) {
    Controller().OverrideStrategy(&Strategy("camps"));
    match.Start(150, 1);
    EXPECT_EQ(Controller().ActiveStrategy(), &Strategy("camps"));
    EXPECT_TRUE(match.arena.RecentStrategyNames().empty());
}

// Each case breaks the chain from rating to card at another link: no tier, no pool, no list for
// the last result, no card in the strategy. An early fight number would hide the first three,
// since the config would supply a strategy without asking the tier.
TEST_F(ArenaOpponent, WithoutATierOrAPoolOrCardsTheOpponentIsDealtNothingAndPlacesNothing) {
    struct Case {
        const char* name;
        int rating;
        const char* override;
        bool isLastMatchWon = true;
    };
    for (const Case& c : {Case{"below every tier", 50, nullptr}, Case{"a tier without a pool", 3500, nullptr},
                          Case{"a pool without strategies for after a loss", 4500, nullptr, false},
                          Case{"a strategy without cards", 150, "empty"}}) {
        SCOPED_TRACE(c.name);
        OpponentMatch fresh(defs.Get<ArenaConfig>("arena"), defs.Get<BuildingDataCollection>("all"),
                            inventory, Patterns(), Castle());
        if (c.override != nullptr)
            fresh.controller->OverrideStrategy(&Strategy(c.override));
        fresh.Start(c.rating, 10, c.isLastMatchWon);
        EXPECT_EQ(fresh.controller->ActiveStrategy() != nullptr, c.override != nullptr);
        for (int i = 0; i < 3; ++i)
            fresh.controller->ReceiveRandomCard();
        EXPECT_TRUE(fresh.controller->PendingBuildings().empty());
        EXPECT_EQ(fresh.controller->TotalReceivedCount(), 0);
        fresh.controller->PreparePendingBuildings();
        EXPECT_FALSE(fresh.controller->PlaceNextBuilding());
        EXPECT_TRUE(fresh.controller->EnemyBuildingRepository().Buildings().empty());
    }
}

// Entry i of upgradesForced decides deal i: camp, heal, camp. Heal is no building, so the second
// deal falls to upgradesPriority, whose chance of 1 gives the tower. The fourth deal lies past the
// list and gets a tower from the later rules as well.
TEST_F(ArenaOpponent, TheForcedCardsComeByPositionAndANonBuildingEntryFallsToTheNextRule) {
    match.Start(150, 1);
    // The second forced entry heals the castle: the preferred tower comes in its place.
    EXPECT_EQ(Deal(4), (std::vector<std::string>{"card.camp", "card.tower", "card.camp", "card.tower"}));
    EXPECT_EQ(Controller().TotalReceivedCount(), 4);
}

// Rating 2100 lies in weak, whose card has chance 1 from round 0, so the camp forced at the first
// position never appears. The override is needed because the pool's own strategies force nothing.
TEST_F(ArenaOpponent, TheTiersWeakCardTakesThePlaceOfTheForcedCardOfItsPosition) {
    Controller().OverrideStrategy(&Strategy("first"));
    match.Start(2100, 10);
    EXPECT_EQ(Deal(2), (std::vector<std::string>{"card.boost", "card.boost"}));
    EXPECT_EQ(Controller().TotalReceivedCount(), 2);
}

// From two castles at 100, a gap of 30 changes the card and one of 20 does not. A trailing
// opponent gets the camp, a leading one the boost; otherwise the certain priority card, the tower,
// comes through. Round 1 still counts as early, round 3 no longer does.
TEST_F(ArenaOpponent, InTheFirstRoundsTheOpponentAnswersAGapInCastleHealth) {
    struct Case {
        const char* name;
        float playerHit;
        float opponentHit;
        int rounds;
        const char* expected;
    };
    // The opponent's castle has the tier's 100 health, the player's 100.
    for (const Case& c : {Case{"the player 30 points ahead in round 1", 0, 30, 1, "card.camp"},
                          Case{"the opponent 30 points ahead", 30, 0, 0, "card.boost"},
                          Case{"a gap below the strategy's", 0, 20, 0, "card.tower"},
                          Case{"the player ahead past the first rounds", 0, 30, 3, "card.tower"}}) {
        SCOPED_TRACE(c.name);
        OpponentMatch fresh(defs.Get<ArenaConfig>("arena"), defs.Get<BuildingDataCollection>("all"),
                            inventory, Patterns(), Castle());
        fresh.controller->OverrideStrategy(&Strategy("adaptive"));
        fresh.Start(150, 10);
        for (int i = 0; i < c.rounds; ++i)
            fresh.waves.AdvanceRound();
        OpponentMatch::Hit(fresh.playerCastle, c.playerHit);
        OpponentMatch::Hit(fresh.enemyCastle, c.opponentHit);
        for (int i = 0; i < 5; ++i)
            fresh.controller->ReceiveRandomCard();
        for (const std::string& card : fresh.Pending())
            EXPECT_EQ(card, c.expected);
    }
}

// A slot costs one token, and without tokens nothing opens even though slots could. The 5 by 5
// grid starts with its inner nine open, leaving 16 around the rim, so 20 tokens outlast the slots
// and 4 remain. The picks are random, hence a rule checked after each opening instead of a fixed
// order.
TEST_F(ArenaOpponent, TokensOpenSlotsBesideOpenOnesOnlyACornerOnceAnEdgeBesideItIsOpen) {
    match.Start(150, 10);
    ArenaEnemyController& controller = Controller();
    const BuildingSlotGrid& grid = controller.EnemyGrid();
    EXPECT_TRUE(controller.HasExpandableSlots());
    EXPECT_FALSE(controller.TryExpandRandomSlot());

    controller.ReceiveShards(20);
    int opened = 0;
    while (true) {
        // Taken before the opening, so that the new slot can be found as the one no longer LOCKED
        // and missing from this set, and its neighbours are judged by the board as it was.
        std::set<std::pair<int, int>> open;
        for (const BuildingSlot* slot : grid.Slots())
            if (slot->State() != BuildingSlotState::LOCKED)
                open.insert({slot->Position().x, slot->Position().y});
        if (!controller.TryExpandRandomSlot())
            break;
        ++opened;
        for (const BuildingSlot* slot : grid.Slots()) {
            const GridPosition p = slot->Position();
            if (slot->State() == BuildingSlotState::LOCKED || open.count({p.x, p.y}))
                continue;
            // The newly opened slot had an open neighbour; a corner's are edge slots.
            bool besideOpen = false;
            for (const GridPosition n : grid.GetNeighborPositions(p))
                besideOpen = besideOpen || open.count({n.x, n.y});
            EXPECT_TRUE(besideOpen) << p.x << "," << p.y;
            if (opened <= 2) {
                EXPECT_FALSE((p.x == 0 || p.x == 4) && (p.y == 0 || p.y == 4)) << "a corner opened first";
            }
        }
        // Expand mode is left each time.
        for (const BuildingSlot* slot : grid.Slots())
            EXPECT_NE(slot->State(), BuildingSlotState::LOCKED_EXPAND);
    }
    EXPECT_EQ(opened, 16);
    EXPECT_EQ(controller.AvailableCoins(), 4);
    EXPECT_FALSE(controller.HasExpandableSlots());
    // Every slot view now shows its open tile.
    for (const EnemyBuildingSlotView* view : match.slotViews)
        EXPECT_TRUE(view->GetNode().Find("SlotVisuals")->IsActiveSelf());
}

// Each card is the same tower, so merging would be possible from the second card on; level index 0
// throughout shows that it needs a placement config.
TEST_F(ArenaOpponent, WithoutAPlacementConfigEveryCardGoesToAFreeSlotAndNoneMerges) {
    Controller().OverrideStrategy(&Strategy("towers"));
    match.Start(150, 10);
    Deal(12);
    EXPECT_EQ(PlaceAll(), 12);
    // Nine open slots: the three cards left find no free slot and are dropped.
    const std::vector<BaseBuilding*> buildings = Controller().EnemyBuildingRepository().Buildings();
    EXPECT_EQ(buildings.size(), 9u);
    EXPECT_EQ(Controller().EnemyHand().PendingBuildingsCount(), 0);
    for (const BaseBuilding* building : buildings)
        EXPECT_EQ(building->Runtime().LevelIndex(), 0);
}

TEST_F(ArenaOpponent, WithAPlacementConfigTheSameCardsMergeAndTheBoardShowsThemOnTheOpponentsSlots) {
    Controller().OverrideStrategy(&Strategy("mergers"));
    match.Start(150, 10);
    Deal(6);
    EXPECT_EQ(PlaceAll(), 6);
    const std::vector<BaseBuilding*> buildings = Controller().EnemyBuildingRepository().Buildings();
    ASSERT_LT(buildings.size(), 6u);
    int levels = 0;
    for (const BaseBuilding* building : buildings) {
        levels += building->Runtime().LevelIndex();
        const GridPosition at = building->Runtime().SlotGridPosition();
        // The views run five to each x: position (1, 2) is at 1 * 5 + 2 = 7.
        const EnemyBuildingSlotView* view = match.slotViews[static_cast<std::size_t>(at.x * 5 + at.y)];
        EXPECT_EQ(building->GetNode().Parent(), &view->GetNode());
        EXPECT_EQ(view->Slot(), &Controller().EnemyGrid().GetSlot(at));
    }
    // No card is lost: each one either adds a building at level 0 or raises one by a level. Two
    // buildings with four levels between them would account for all six.
    EXPECT_EQ(static_cast<int>(buildings.size()) + levels, 6);
}

// The forced list deals a camp, a tower and a camp, so a single hand covers both the squads and
// the tower.
TEST_F(ArenaOpponent, TheOpponentsBoardFightsForItsSideFromItsOwnPoolsAndItsCastleTakesTheDrawnHealth) {
    Controller().OverrideStrategy(&Strategy("first"));
    match.Start(150, 10);
    EXPECT_FLOAT_EQ(match.enemyCastle.HealthPoints().MaxHealthPoints(), match.enemyStats.CastleHp());
    // Locked slots show no tile, open ones do.
    for (const EnemyBuildingSlotView* view : match.slotViews)
        EXPECT_EQ(view->GetNode().Find("SlotVisuals")->IsActiveSelf(),
                  BuildingSlotGrid::IsInnerSlot(view->Position()));

    const std::size_t towersBefore = match.towers.Count();
    Deal(3);
    PlaceAll();
    EXPECT_EQ(match.towers.Count(), towersBefore + 1);
    Controller().SpawnAllUnits();
    // The squad is authored as PLAYER, yet its units must land in the enemy repository and report
    // ENEMY: the side comes from the board that spawns them, not from the data.
    const std::vector<BaseUnit*> opponents = match.battle.Battle().EnemyUnits().Units();
    EXPECT_FALSE(opponents.empty());
    EXPECT_TRUE(match.battle.Battle().PlayerUnits().Units().empty());
    for (const BaseUnit* unit : opponents)
        EXPECT_EQ(unit->Side(), UnitType::ENEMY);
    for (BaseBuilding* building : Controller().EnemyBuildingRepository().Buildings())
        if (const auto* tower = dynamic_cast<const TowerBuilding*>(building)) {
            EXPECT_EQ(tower->Side(), UnitType::ENEMY);
        }

    // Disposing of the controller has to take its tower out of the match's repository again, which
    // brings the count back to the one noted before dealing.
    Controller().Dispose();
    EXPECT_EQ(match.towers.Count(), towersBefore);
}

}  // namespace
}  // namespace quorvane::test
