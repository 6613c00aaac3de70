/*
 * Checks a round of the hand game from paying the entry through deciding the result to crediting
 * the reward. Play picks the result and its outcome from a script if there is one, otherwise from
 * the first-win rule and the weights, and then adjusts them for the card limit, the wave guarantee
 * and the room on the board. The reward reaches the inventory only through ApplyReward, so a round
 * can be decided and credited at different times. Make builds the systems from the config text of
 * each test, and Round runs all three steps.
 */
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/board/board_kinds.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "core/random/random_service.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using Result = RPSResultType;
using O = RPSOutcomeType;

// This is a piece of a JSON object without braces, to be joined with others by commas. Where the
// amount is left out, one item is credited.
constexpr const char* kRewards = R"("outcomeRewards": [
    {"outcomeType": "CurrencyRefund", "rewardItem": "gold", "rewardAmount": 2},
    {"outcomeType": "TripleResource", "rewardItem": "gold", "rewardAmount": 3},
    {"outcomeType": "MapExpandItem", "rewardItem": "expand"},
    {"outcomeType": "GameplayCards", "rewardItem": "card"}])";

// The result is another such piece. The comma before it is up to the caller, as some configs leave
// the outcome weights out.
std::string Weights(const std::vector<std::pair<std::string, float>>& weights) {
    std::string text = "\"outcomeWeights\": [";
    for (std::size_t i = 0; i < weights.size(); ++i)
        text += (i > 0 ? ", " : "") + std::string("{\"outcomeType\": \"") + weights[i].first +
                "\", \"weight\": {\"weight\": " + std::to_string(weights[i].second) + "}}";
    return text + "]";
}

// One board with the run's items, the hand game's tables as given, and scripted plays as given.
class RockPaperScissors : public ::testing::Test {
  protected:
    // A null script and an empty one are different answers to the system, so hasScript decides
    // whether the list is passed on at all.
    void Make(const std::string& config, std::vector<PredefinedRpsPlay> scripted = {},
              bool hasScript = false) {
        // A test may call Make several times. The old systems go first, users before what they
        // use, because they were built from definitions in the folder that is replaced next.
        system.reset();
        expand.reset();
        inventory.reset();
        contentFolder = std::make_unique<ContentFolder>();
        ContentFolder& content = *contentFolder;
        RegisterItemsKinds(content.kinds);
        RegisterRunUpgradesKinds(content.kinds);
        RegisterBoardKinds(content.kinds);
        RegisterRockPaperScissorsKinds(content.kinds);
        content.Load({
            {"items/gold.json", R"({"guid": "gold", "icon": "icons/gold"})"},
            {"items/card.json", R"({"guid": "card"})"},
            {"items/expand.json", R"({"guid": "expand"})"},
            {"gameplay_inventory/run.json",
             R"({"guid": "run", "inventoryItems": ["gold", "card", "expand"]})"},
            {"grid_expand_configs/config.json", R"({"guid": "grid", "expandItemData": "expand"})"},
            {"gameplay_configs/main.json",
             R"({"guid": "gameplay", "gameplayCurrencyItem": "gold", "playGameCost": 1, "mysteryShopCardItem": "card"})"},
            {"minigames/rock_paper_scissors/rps.json", "{\"guid\": \"rps\", " + config + "}"},
        });
        ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
        script = std::move(scripted);
        inventory =
            std::make_unique<GameplayInventorySystem>(content.Get<GameplayInventoryCollection>("run"));
        expand = std::make_unique<GridExpandSystem>(content.Get<GridExpandConfig>("grid"), *inventory, grid);
        // The script and the wave are handed over as functions, so a test can change wave after
        // Make and the next play sees it.
        system = std::make_unique<RockPaperScissorsSystem>(
            *inventory, *expand, content.Get<GameplayConfig>("gameplay"),
            content.Get<RockPaperScissorsConfig>("rps"),
            RockPaperScissorsSystem::Run{[this, hasScript] { return hasScript ? &script : nullptr; },
                                         [this] { return wave; }});
    }
    static PredefinedRpsPlay Scripted(Result result, O outcome) { return {result, outcome}; }
    int Held(const std::string& guid) const { return inventory->GetItem(guid)->Amount(); }
    // Pays, plays and credits one round.
    RPSGameResult Round(RPSChoice choice = RPSChoice::Rock) {
        EXPECT_TRUE(system->TryConsumeEntry());
        RPSGameResult result = system->Play(choice);
        // A lost round has no outcome, and ApplyReward then gets null. Otherwise the pointer leads
        // into result, which lives until the call is over.
        system->ApplyReward(result.Outcome() ? &*result.Outcome() : nullptr);
        return result;
    }
    // Fills the board's room for expand items.
    void FillExpandRoom() { inventory->SetAmount("expand", grid.LockedSlotsCount()); }

    // The random service takes the address of engine, so engine is declared before it. The grid
    // likewise comes before the expand system that works on it.
    UniformRandom engine{3};
    RandomService random{&engine};
    std::unique_ptr<ContentFolder> contentFolder;
    BuildingSlotGrid grid;
    std::vector<PredefinedRpsPlay> script;
    int wave = 0;
    std::unique_ptr<GameplayInventorySystem> inventory;
    std::unique_ptr<GridExpandSystem> expand;
    std::unique_ptr<RockPaperScissorsSystem> system;
};

TEST_F(RockPaperScissors, EntryIsPaidOnlyWhenHeld) {
    Make(std::string(kRewards));
    // The entry costs 1 in the gameplay config, so an empty purse is refused and a single gold is
    // just enough.
    EXPECT_FALSE(system->CanPlay());
    EXPECT_FALSE(system->TryConsumeEntry());
    inventory->AddAmount("gold", 1);
    EXPECT_TRUE(system->CanPlay());
    EXPECT_EQ(system->GetCurrentResourceAmount(), 1);
    EXPECT_TRUE(system->TryConsumeEntry());
    EXPECT_EQ(Held("gold"), 0);
    EXPECT_FALSE(system->TryConsumeEntry());
}

TEST_F(RockPaperScissors, FirstRoundOfEverySessionIsAWinAndHandsFollowTheResult) {
    // Every random round loses, so only the first-play rule can win.
    Make("\"winWeight\": 0, \"drawWeight\": 0, \"loseWeight\": 1, " + std::string(kRewards) + ", " +
         Weights({{"TripleResource", 1}}));
    inventory->AddAmount("gold", 10);
    int completed = 0;
    Connection connection = system->OnPlayCompleted.Connect([&] { ++completed; });
    // This call starts a session and makes the next round a sure win; without it the weights would
    // lose the first round too.
    system->ResetSessionCardCount();
    const RPSGameResult first = Round(RPSChoice::Paper);
    EXPECT_TRUE(first.IsWin());
    // The opponent's hand is worked out from the result: paper wins against rock.
    EXPECT_EQ(first.OpponentChoice(), RPSChoice::Rock);
    ASSERT_TRUE(first.Outcome());
    EXPECT_EQ(first.Outcome()->OutcomeType(), O::TripleResource);
    // From 10 gold, 1 pays the entry and the reward adds 3, which makes 12. The lost round after
    // it only costs the entry and leaves 11.
    EXPECT_EQ(Held("gold"), 12);
    const RPSGameResult second = Round(RPSChoice::Scissors);
    EXPECT_EQ(second.ResultType(), Result::Lose);
    EXPECT_EQ(second.OpponentChoice(), RPSChoice::Rock);
    EXPECT_FALSE(second.Outcome());
    EXPECT_EQ(Held("gold"), 11);
    system->ResetSessionCardCount();
    EXPECT_TRUE(Round().IsWin());
    // The event comes for every round, the lost one included.
    EXPECT_EQ(completed, 3);
}

TEST_F(RockPaperScissors, DrawRefundsTheEntryWhateverTheTablesSay) {
    // No session is started here, so the first-win rule stays out of the way and the weights can
    // give a draw.
    Make("\"winWeight\": 0, \"drawWeight\": 1, \"loseWeight\": 0, \"outcomeRewards\": []");
    inventory->AddAmount("gold", 1);
    const RPSGameResult draw = Round(RPSChoice::Scissors);
    EXPECT_TRUE(draw.IsDraw());
    EXPECT_EQ(draw.OpponentChoice(), RPSChoice::Scissors);
    ASSERT_TRUE(draw.Outcome());
    EXPECT_EQ(draw.Outcome()->OutcomeType(), O::CurrencyRefund);
    // The refund equals the entry cost and needs no entry in the reward table, which is empty
    // here.
    EXPECT_EQ(draw.Outcome()->RewardAmount(), 1);
    EXPECT_EQ(Held("gold"), 1);
}

TEST_F(RockPaperScissors, ScriptedPlaysOverrideTheFirstWinAndRunOutIntoTheWeights) {
    Make("\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
             Weights({{"CurrencyRefund", 1}}),
         {Scripted(Result::Draw, O::CurrencyRefund), Scripted(Result::Win, O::GameplayCards)}, true);
    inventory->AddAmount("gold", 5);
    system->ResetSessionCardCount();
    // The session has just begun, yet the script's draw takes precedence over the sure win.
    EXPECT_TRUE(Round().IsDraw());
    system->ResetSessionCardCount();
    const RPSGameResult card = Round();
    ASSERT_TRUE(card.Outcome());
    EXPECT_EQ(card.Outcome()->OutcomeType(), O::GameplayCards);
    EXPECT_EQ(Held("card"), 1);
    // The script is spent; the play index went on across sessions.
    system->ResetSessionCardCount();
    const RPSGameResult weighted = Round();
    // Three rounds were played in three sessions, and the index counted them all. It is past the
    // two scripted plays, so the weights decided this one.
    EXPECT_EQ(system->PlayIndex(), 3);
    ASSERT_TRUE(weighted.Outcome());
    EXPECT_EQ(weighted.Outcome()->OutcomeType(), O::CurrencyRefund);
}

TEST_F(RockPaperScissors, ResultAndOutcomeWeightsAtTheirLimits) {
    struct Case {
        std::string config;
        O expected;
        bool hasOutcome;
    };
    // In the second case the weights add up to -1, and a total that is not positive wins like a
    // total of 0. In the last case the expected type is not compared, as there is no outcome to
    // read it from.
    const std::vector<Case> cases{
        // Result weights of 0 win every round; outcome weights of 0 give the first entry's type.
        {"\"winWeight\": 0, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
             Weights({{"MapExpandItem", 0}, {"GameplayCards", 0}}),
         O::MapExpandItem, true},
        // No weights: the first reward's type.
        {"\"winWeight\": -5, \"drawWeight\": 2, \"loseWeight\": 2, " + std::string(kRewards),
         O::CurrencyRefund, true},
        // No weights and no rewards: a refund type with nothing authored for it.
        {"\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0", O::CurrencyRefund, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // Each case gets fresh systems, and with them an empty inventory.
        Make(c.config);
        // Three gold pay for three rounds even when no reward brings any back.
        inventory->AddAmount("gold", 3);
        for (int round = 0; round < 3; ++round) {
            const RPSGameResult result = Round();
            EXPECT_TRUE(result.IsWin());
            EXPECT_EQ(result.Outcome().has_value(), c.hasOutcome);
            if (result.Outcome()) {
                EXPECT_EQ(result.Outcome()->OutcomeType(), c.expected);
            }
        }
    }
}

TEST_F(RockPaperScissors, CardCapTurnsTheThirdCardIntoAnExpandItemOrALoss) {
    Make("\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
         Weights({{"GameplayCards", 1}}));
    inventory->AddAmount("gold", 10);
    system->ResetSessionCardCount();
    // Every win is a card by the weights, but a session gives out only two. The third win becomes
    // an expand item as long as the board has room for one.
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::GameplayCards);
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::GameplayCards);
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::MapExpandItem);
    EXPECT_EQ(Held("card"), 2);
    EXPECT_EQ(Held("expand"), 1);
    EXPECT_EQ(system->TotalMysteryCardsReceived(), 2);
    FillExpandRoom();
    // The cards are used up and the board is full, so nothing is left to win and the round turns
    // into a loss.
    EXPECT_EQ(Round().ResultType(), Result::Lose);
    // A new session counts cards again, and a card win does not need room on the board.
    system->ResetSessionCardCount();
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::GameplayCards);
}

TEST_F(RockPaperScissors, ExpandWinWithoutRoomIsALossEvenOnTheFirstRound) {
    Make("\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
         Weights({{"MapExpandItem", 1}}));
    inventory->AddAmount("gold", 2);
    FillExpandRoom();
    // The new session promises a win, but the lack of room is checked after that and has the last
    // word.
    system->ResetSessionCardCount();
    const RPSGameResult result = Round(RPSChoice::Rock);
    EXPECT_EQ(result.ResultType(), Result::Lose);
    // The hand follows the final result: paper beats the player's rock, although the round was
    // first a win.
    EXPECT_EQ(result.OpponentChoice(), RPSChoice::Paper);
}

TEST_F(RockPaperScissors, GuaranteeTurnsWinsIntoCardsFromItsWave) {
    Make("\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
         Weights({{"TripleResource", 1}}) +
         ", \"mysteryCardGuarantees\": [{\"byWaveIndex\": 3, \"minimumCards\": 2}]");
    inventory->AddAmount("gold", 10);
    // The guarantee starts at wave 3, so one wave earlier a win still gives what the weights say.
    wave = 2;
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::TripleResource);
    wave = 3;
    system->ResetSessionCardCount();
    // From wave 3 on wins are turned into cards until the session has the minimum of 2. The third
    // win is left to the weights again.
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::GameplayCards);
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::GameplayCards);
    EXPECT_EQ(Round().Outcome()->OutcomeType(), O::TripleResource);
    EXPECT_EQ(Held("card"), 2);
}

TEST_F(RockPaperScissors, ExpandRewardDecidedBeforeTheBoardFilledAddsNothing) {
    Make("\"winWeight\": 1, \"drawWeight\": 0, \"loseWeight\": 0, " + std::string(kRewards) + ", " +
         Weights({{"MapExpandItem", 1}}));
    inventory->AddAmount("gold", 2);
    // There is room for exactly one more expand item. Both rounds are decided before either reward
    // is credited, so both see that room and win.
    inventory->SetAmount("expand", grid.LockedSlotsCount() - 1);
    ASSERT_TRUE(system->TryConsumeEntry());
    const RPSGameResult first = system->Play(RPSChoice::Rock);
    ASSERT_TRUE(system->TryConsumeEntry());
    const RPSGameResult second = system->Play(RPSChoice::Rock);
    ASSERT_TRUE(first.IsWin() && second.IsWin());
    system->ApplyReward(&*first.Outcome());
    // The first reward took the last place, so this one is dropped and the amount stays at the
    // number of locked slots.
    system->ApplyReward(&*second.Outcome());
    EXPECT_EQ(Held("expand"), grid.LockedSlotsCount());
    // Null stands for a round without a reward and is accepted.
    system->ApplyReward(nullptr);
}

}  // namespace
}  // namespace quorvane::test
