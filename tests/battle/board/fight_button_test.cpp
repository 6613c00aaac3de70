/*
 * Checks when the fight button may show, in stage battles and in the arena. The fixture adds a
 * stage system, a wave source and a card checker to the board. A tracker built from these combines
 * the stage and wave with whether a card in hand can still go somewhere. The tests then change
 * hand, grid and rounds under a live tracker and read both its answer and its change event.
 */
#include "battle/abilities/round_event_provider.h"
#include "battle/arena/arena_fight_button_tracker.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/battle_fixture.h"
#include "battle/board/board_fixture.h"
#include "battle/board/first_wave_fight_button_tracker.h"
#include "battle/board/placeable_card_checker.h"
#include "defs/arena/arena_config.h"
#include "defs/stages/stages_collection.h"
#include "meta/stages/stage_system.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvane::test {
namespace {

// A wave source set by hand. Its event is never raised here, so the index has to be right before a
// tracker is built from it.
class Waves : public IRoundEventProvider {
  public:
    Event<>& OnRoundStarted() override { return _started; }
    int RoundIndex() const override { return waveIndex; }
    int waveIndex = 0;

  private:
    Event<> _started;
};

class FightButton : public Board {
  protected:
    // The tower has one level-up, so its level indexes run from 0 to 1, while the wall has a
    // single level.
    FightButton()
        : Board(BoardCardFiles("tower", "TowerBuildingData", R"("level2LevelUp": {})") +
                BoardCardFiles("wall", "TowerBuildingData") + BoardCardFiles("boost", "BuffBuildingData") +
                BoardCardFiles("lift", "LevelUpBuildingData")),
          stages(*GameContent().Find<StagesCollection>("stages.all")),
          checker(hand, grid, repository) {
        stages.LoadData(4, std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                        std::nullopt);
        stages.Initialize();
    }
    // Stage and wave are set before the tracker is made. A further call destroys the previous
    // tracker, so a reference or connection from an earlier call must not be relied on afterwards.
    FirstWaveFightButtonTracker& Track(int stageIndex, int waveIndex) {
        stages.SetSelectedStageIndex(stageIndex);
        waves.waveIndex = waveIndex;
        tracker.emplace(hand, grid, repository, waves, stages, checker);
        return *tracker;
    }
    // Fills the open 3 by 3 middle of the grid, x before y. Occupied slots are skipped and keep
    // their building and level: with a wall already at (2, 2), eight buildings are added.
    void FillBoard(const std::string& guid, int levelIndex = 0) {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                if (grid.GetSlot({x, y}).IsEmpty())
                    Stand(guid, {x, y}, levelIndex);
    }

    StageSystem stages;
    Waves waves;
    PlaceableCardChecker checker;
    // Declared last so that it is destroyed first, before the stages, waves and checker it was
    // built from.
    std::optional<FirstWaveFightButtonTracker> tracker;
};

TEST_F(FightButton, OnlyBuildingAndLevelUpCardsCanStillBePlayed) {
    EXPECT_FALSE(checker.HasAnyPlaceableCard());
    hand.AddPendingBuilding(Card("boost"));
    hand.AddPendingBuilding(Card("lift"));
    EXPECT_FALSE(checker.HasAnyPlaceableCard());  // nothing stands to buff or raise

    const BuildingCard tower = hand.AddPendingBuilding(Card("tower"));
    EXPECT_TRUE(checker.HasAnyPlaceableCard());
    FillBoard("tower", 1);
    // A full board of towers at their top level takes neither the card nor the level-up.
    EXPECT_FALSE(checker.CanPlaceCard(*tower));
    // The boost is still in hand and now has towers beside it, yet a buff card does not count as
    // placeable.
    EXPECT_FALSE(checker.HasAnyPlaceableCard());

    // The slot and the repository are separate records, so the tower leaves both. Index 4 is the
    // one at (2, 2) because the fill ran (1, 1), (1, 2), (1, 3), (2, 1), (2, 2).
    grid.GetSlot({2, 2}).ClearBuilding();
    repository.RemoveBuilding(*repository.Buildings()[4]);
    Stand("tower", {2, 2});
    // The new tower stands at level 0, so the card can merge into it although no slot is empty,
    // and the lift, second in hand, can raise it.
    EXPECT_TRUE(checker.CanPlaceCard(*tower));
    EXPECT_TRUE(checker.CanPlaceCard(*hand.GetPendingBuildings()[1]));
}

TEST_F(FightButton, TheFirstWavesWaitUntilNothingIsLeftToPlace) {
    const BuildingCard card = hand.AddPendingBuilding(Card("wall"));
    // The board is empty and the wall placeable in each row, so stage and wave alone decide: stage
    // 0 waits through waves 0 and 1, stage 1 through wave 0.
    for (auto [stage, wave, shows] : std::vector<std::tuple<int, int, bool>>{
             {0, 0, false}, {0, 1, false}, {0, 2, true}, {1, 0, false}, {1, 1, true}}) {
        EXPECT_EQ(Track(stage, wave).CanShowFightButton(), shows) << stage << " " << wave;
    }

    int changes = 0;
    Connection connection = Track(0, 0).OnCanShowFightButtonChanged.Connect([&] { ++changes; });
    Stand("wall", {2, 2});
    // Eight slots are still empty here; it is the empty hand that lets the button show.
    hand.RemovePendingBuilding(card);
    EXPECT_TRUE(tracker->CanShowFightButton());
    EXPECT_EQ(changes, 1);
    hand.AddPendingBuilding(Card("boost"));  // a buff card never holds the button back
    EXPECT_TRUE(tracker->CanShowFightButton());
    hand.AddPendingBuilding(Card("tower"));
    EXPECT_FALSE(tracker->CanShowFightButton());
    EXPECT_EQ(changes, 2);

    // A full board takes the card no more.
    FillBoard("wall");
    // The tower card is still in hand, but it cannot merge into walls.
    EXPECT_TRUE(tracker->CanShowFightButton());
}

// The arena's first round holds the button back while a card can still be placed; from the second round
// on it always shows, and it says so as the round moves on.
TEST_F(FightButton, TheArenasFirstRoundWaitsUntilNothingIsLeftToPlace) {
    const ArenaConfig config;
    ArenaWaveSystem rounds(config);
    const BuildingCard card = hand.AddPendingBuilding(Card("wall"));
    ArenaFightButtonTracker arena(hand, grid, repository, rounds, checker);
    int changes = 0;
    Connection connection = arena.OnCanShowFightButtonChanged.Connect([&] { ++changes; });
    EXPECT_FALSE(arena.CanShowFightButton());
    Stand("wall", {2, 2});
    hand.RemovePendingBuilding(card);
    EXPECT_TRUE(arena.CanShowFightButton());
    hand.AddPendingBuilding(Card("tower"));
    EXPECT_FALSE(arena.CanShowFightButton());
    // The tower is still placeable at this point, so the round alone turns the button on.
    rounds.AdvanceRound();
    EXPECT_TRUE(arena.CanShowFightButton());
    hand.AddPendingBuilding(Card("tower"));
    EXPECT_TRUE(arena.CanShowFightButton());
    // The three changes are the emptied hand, the first tower card and the new round. The second
    // tower card changes nothing and is not announced.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace quorvane::test
