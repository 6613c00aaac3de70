// The hand game's panel over its real rules and tables: the pause it holds, the "duel" step of each
// opening, each decided payout credited exactly once whenever the panel closes, the session's slots, the end
// flow's way out and the video double.
#include "battle/board/board_kinds.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/run_fixture.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "core/random/random_service.h"
#include "core/time/time_service.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/rock_paper_scissors/rock_paper_scissors_views.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_session_rewards.h"
#include "ui/minigames/rock_paper_scissors_content.h"
#include "ui/run/run_views_fixture.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

using O = RPSOutcomeType;
using R = RPSResultType;

// The panel as the battle builds it, over rules whose stage script the test writes.
class RockPaperScissorsPanelTest : public UITest {
  protected:
    // The double reward button is injected before the first step, so the fake ads and the silent
    // sinks are in place before any frame runs. The panel stays closed here; each test opens it
    // through Open with its own currency and script.
    RockPaperScissorsPanelTest() {
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
        Node& board = AddRectChild(Canvas(), "Board").Stretch().GetNode();
        RockPaperScissorsViews views = BuildRockPaperScissorsPanel(
            Canvas(), board, theme,
            {rules, content.Get<GameplayConfig>("gameplay"), inventory, &run.missionSteps}, expand,
            navigation, nullptr);
        panel = &views.panel;
        views.doubleRewardButton.Inject(ads, analyticsSink, skipIts);
        Step();
    }
    // A destructor's body runs before the members are destroyed, while the canvas belongs to the
    // base class and outlives them. Deactivating it here lets the views shut down while the rules,
    // inventory and run they refer to still exist.
    ~RockPaperScissorsPanelTest() override { Canvas().SetActive(false); }

    int Held(const std::string& guid) const { return inventory.GetItem(guid)->Amount(); }
    Node& Named(const char* name) { return *FindNamed(panel->GetNode(), name); }
    UIButtonClick& Click(const char* name) { return *Named(name).GetComponent<UIButtonClick>(); }
    // Fires the click event itself instead of tapping a position on the canvas, so the button's
    // place and what covers it don't matter.
    void Press(const char* name) { Click(name).OnClick()(); }
    const UIRPSSessionRewardElement& Slot(int index) {
        return *Named(("SessionReward" + std::to_string(index)).c_str())
                    .GetComponent<UIRPSSessionRewardElement>();
    }
    // Opens the panel with this much currency and the stage's next rounds scripted.
    void Open(int gold, std::vector<PredefinedRpsPlay> rounds = {}) {
        // Sets the amount outright, so what an earlier opening left over doesn't count and each
        // opening starts from a known sum.
        inventory.SetAmount("gold", gold);
        // The script is indexed by the run's rounds, which go on across openings.
        script.resize(static_cast<std::size_t>(rules.PlayIndex()));
        // The resize before this works both ways: it drops scripted rounds that were never played
        // and pads for rounds that were played without a script. With one round played, PlayIndex
        // is 1, so the first new entry lands at index 1, where the next round looks for it.
        script.insert(script.end(), rounds.begin(), rounds.end());
        panel->Open();
        Step();
    }
    // Continue, once the end flow has shown it.
    void Continue() {
        StepSeconds(1.2f);
        ASSERT_TRUE(Named("ContinueButton").IsActiveInHierarchy());
        Press("ContinueButton");
        Step();
    }

    UniformRandom engine{5};
    RandomService random{&engine};
    // The run's clock, waves and mission steps.
    test::TestStage stage{{{{"enemy.goblin", 1, 7}}, {{"enemy.goblin", 1, 7}}}};
    test::RunWorld run{stage};
    // Declaration order is construction order here: the content comes first, then the inventory
    // read from it, the grid and the expand system over that inventory, and last the rules over
    // all of them. Moving one above what it is built from would hand it an object that doesn't
    // exist yet.
    PanelContent content;
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    GameplayInventorySystem inventory{content.Get<GameplayInventoryCollection>("run")};
    BuildingSlotGrid grid{&inventory};
    GridExpandSystem expand{content.Get<GridExpandConfig>("grid"), inventory, grid};
    // The rules receive this vector's address through a lambda, so Open can rewrite its contents
    // between sessions without building the rules anew.
    std::vector<PredefinedRpsPlay> script;
    RockPaperScissorsSystem rules{inventory, expand, content.Get<GameplayConfig>("gameplay"),
                                  content.Get<RockPaperScissorsConfig>("rps"),
                                  RockPaperScissorsSystem::Run{[this] { return &script; }, [] { return 0; }}};
    test::FakeNavigation navigation;
    FakeAds ads;
    SilentAnalytics analyticsSink;
    NoSkipIts skipIts;
    UIRockPaperScissorsPanel* panel = nullptr;
};

// Covers both sides of the payout: a close before the card lands must credit it, and a close after
// it has landed must not credit it again.
TEST_F(RockPaperScissorsPanelTest, ClosingAtAnyMomentCreditsADecidedPayoutExactlyOnce) {
    // Moments after the pick: revealing, the result on display, the flight, and landed.
    for (float seconds : {0.0f, 0.1f, 0.3f, 1.0f, 1.45f, 1.6f, 2.5f}) {
        SCOPED_TRACE(seconds);
        inventory.SetAmount("card", 0);
        Open(2, {{R::Win, O::GameplayCards}});
        EXPECT_TRUE(TimeService::IsPaused());
        panel->PlayChoice(RPSChoice::Rock);
        StepSeconds(seconds);
        panel->Close();
        // Another second after the close outlasts a reward's flight of half a second, so a late
        // second credit would show up as two cards.
        StepSeconds(1.0f);
        EXPECT_EQ(Held("card"), 1);
        // The opening gave 2 gold and the round cost 1. The payout is a card, so no gold comes
        // back.
        EXPECT_EQ(Held("gold"), 1);
        EXPECT_FALSE(TimeService::IsPaused());
    }
}

TEST_F(RockPaperScissorsPanelTest, EveryOpeningSendsOneDuelStepOfTheWaveAboutToBeFought) {
    // Reads every call recorded since the fixture was built, so the list grows with each opening
    // and also shows that no step was sent twice.
    auto duels = [this] {
        std::vector<std::string> waves;
        for (const Json& call : run.sdk.calls)
            if (call["event"] == "mission_step" && call["step"] == "duel")
                waves.push_back(call["name"]);
        return waves;
    };
    Open(1);
    EXPECT_EQ(duels(), std::vector<std::string>{"1"});
    panel->Close();
    // The wave index counts from 0 while the step's name counts from 1, so index 1 is reported as
    // "2".
    run.driver.waves->OverrideWaveIndex(1);
    Open(1);
    EXPECT_EQ(duels(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(RockPaperScissorsPanelTest, CloseButtonDuringTheRevealStillPaysThroughTheEndFlow) {
    // The three moments fall before the reveal at 0.2 s, while the result is on display, and just
    // before the display ends at 1.4 s.
    for (float seconds : {0.05f, 0.5f, 1.3f}) {
        SCOPED_TRACE(seconds);
        // The fake navigation keeps its record across passes, so without clearing it the second
        // pass would find two shops opened.
        navigation.opened.clear();
        inventory.SetAmount("card", 0);
        // Three gold leave two after the round, so the session can't end for want of currency and
        // only the button ends it.
        Open(3, {{R::Win, O::GameplayCards}});
        panel->PlayChoice(RPSChoice::Paper);
        StepSeconds(seconds);
        Press("CloseButton");
        EXPECT_FALSE(Named("CloseButton").IsActiveSelf());
        Continue();
        EXPECT_EQ(Held("card"), 1);
        EXPECT_FALSE(panel->GetNode().IsActiveSelf());
        // A session that won a card leaves for the mystery shop.
        EXPECT_EQ(navigation.opened, std::vector<std::string>{"mystery shop"});
    }
}

TEST_F(RockPaperScissorsPanelTest, APickDuringTheResultSendsTheRewardOnAndDecidesAtOnce) {
    Open(5);
    panel->PlayChoice(RPSChoice::Rock);
    StepSeconds(0.5f);
    // The first round is already paid for and its result is on display, but its three gold have
    // not been credited: 5 - 1 = 4.
    EXPECT_EQ(Held("gold"), 4);
    panel->PlayChoice(RPSChoice::Scissors);
    // The new round is decided before the first reward lands.
    EXPECT_EQ(rules.PlayIndex(), 2);
    // The second round's price is taken at once, 4 - 1 = 3, with the first reward still on its
    // way.
    EXPECT_EQ(Held("gold"), 3);
    StepSeconds(0.25f);
    // The first reward has landed, 3 + 3 = 6, while the second round is still playing out. Two
    // seconds later its own three gold make 9.
    EXPECT_EQ(Held("gold"), 6);
    StepSeconds(2.0f);
    EXPECT_EQ(Held("gold"), 9);
    EXPECT_TRUE(Click("RockButton").IsInteractable());
    panel->Close();
    // Both payouts had landed before the close, so closing must add nothing.
    EXPECT_EQ(Held("gold"), 9);
}

TEST_F(RockPaperScissorsPanelTest, TheLastRoundEndsTheSessionWhenItsItemHasLanded) {
    Open(1, {{R::Win, O::MapExpandItem}});
    panel->PlayChoice(RPSChoice::Rock);
    StepSeconds(0.3f);
    // The only gold is spent, so no further round can be picked even before the reward lands.
    EXPECT_FALSE(Click("RockButton").IsInteractable());
    // Revealed at 0.2 s, shown until 1.4 s, landed at 1.9 s.
    StepSeconds(1.5f);
    EXPECT_EQ(Held("expand"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Held("expand"), 1);
    EXPECT_EQ(Slot(0).SessionAmount(), 1);
    Continue();
    EXPECT_FALSE(panel->GetNode().IsActiveSelf());
    // An expand item alone leads to the board's expand mode and not to the shop.
    EXPECT_TRUE(expand.IsExpandModeActive());
    EXPECT_TRUE(navigation.opened.empty());
}

TEST_F(RockPaperScissorsPanelTest, WithOneRoundsCurrencyOnlyADrawBringsTheChoicesBack) {
    struct Case {
        PredefinedRpsPlay round;
        const char* word;
        bool noReward;
        int gold, expand;
        bool endsSession;
    };
    // No CurrencyRefund reward is authored, so that win pays nothing.
    const Case cases[] = {
        {{R::Lose, O::GameplayCards}, "Lose!", true, 0, 0, true},
        {{R::Win, O::CurrencyRefund}, "Win!", true, 0, 0, true},
        {{R::Win, O::MapExpandItem}, "Win!", false, 0, 1, true},
        {{R::Draw, O::GameplayCards}, "Draw!", false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + std::string(c.noReward ? " without a reward" : ""));
        inventory.SetAmount("expand", 0);
        // With one gold the round leaves none, so whether play goes on depends on what the round
        // itself returns.
        Open(1, {c.round});
        panel->PlayChoice(RPSChoice::Rock);
        StepSeconds(0.3f);
        EXPECT_EQ(Named("ResultText").GetComponent<Text>()->GetText(), c.word);
        EXPECT_EQ(Named("FailContainer").IsActiveSelf(), c.noReward);
        EXPECT_EQ(Named("RewardContainer").IsActiveSelf(), !c.noReward);
        EXPECT_FALSE(Click("RockButton").IsInteractable());
        // The display ends at 1.4 s; a reward lands 0.5 s later.
        StepSeconds(1.2f);
        // At 1.5 s a round without a reward has already gone into the end flow, which hides the
        // close button. The other rounds still have something to settle.
        EXPECT_EQ(Named("CloseButton").IsActiveSelf(), !c.noReward);
        StepSeconds(0.6f);
        EXPECT_EQ(Held("gold"), c.gold);
        EXPECT_EQ(Held("expand"), c.expand);
        EXPECT_EQ(Named("CloseButton").IsActiveSelf(), !c.endsSession);
        // The draw alone leaves its gold at 1, so a further round can be paid for and the choices
        // return.
        EXPECT_EQ(Click("RockButton").IsInteractable(), !c.endsSession);
        StepSeconds(1.2f);
        EXPECT_EQ(Named("ContinueButton").IsActiveInHierarchy(), c.endsSession);
        // The draw's session is still running at this point and the others wait at Continue; the
        // close brings each case back to a shut panel for the next opening.
        panel->Close();
        Step();
    }
}

TEST_F(RockPaperScissorsPanelTest, SlotsCountTheSessionsItemsAndTheVideoGrantsThemAgain) {
    Open(4, {{R::Win, O::GameplayCards}, {R::Win, O::GameplayCards}, {R::Win, O::MapExpandItem}});
    for (int round = 0; round < 3; ++round) {
        panel->PlayChoice(RPSChoice::Rock);
        // Each round gets 2.5 s, past the landing at 1.9 s, so its item is counted before the next
        // pick.
        StepSeconds(2.5f);
    }
    // The slots follow the rewards' order: the expand item first, then the card.
    EXPECT_EQ(Slot(0).DisplayedAmount(), 1);
    EXPECT_EQ(Slot(1).DisplayedAmount(), 2);
    Press("CloseButton");
    StepSeconds(1.2f);
    EXPECT_TRUE(Named("Confetti").IsActiveSelf());
    ASSERT_TRUE(Named("DoubleRewardButton").IsActiveSelf());
    // A video that fails grants nothing and leaves the offer; the confetti goes either way.
    Press("Button");  // the video button's own
    ads.Finish(false);
    StepSeconds(0.6f);
    EXPECT_EQ(Held("card"), 2);
    EXPECT_FALSE(Named("Confetti").IsActiveSelf());
    ASSERT_TRUE(Named("DoubleRewardButton").IsActiveSelf());
    Press("Button");
    ads.Finish(true);
    StepSeconds(0.6f);
    // The video repeats what the session won: two more cards make 4, and one more expand item
    // makes 2.
    EXPECT_EQ(Held("card"), 4);
    EXPECT_EQ(Held("expand"), 2);
    EXPECT_EQ(Slot(1).DisplayedAmount(), 4);
    EXPECT_FALSE(Named("DoubleRewardButton").IsActiveSelf());
    Press("ContinueButton");
    // With both kinds of item won, the shop takes precedence and expand mode stays off.
    EXPECT_EQ(navigation.opened, std::vector<std::string>{"mystery shop"});
    EXPECT_FALSE(expand.IsExpandModeActive());
}

TEST_F(RockPaperScissorsPanelTest, CurrencyOnlySessionEndsQuietly) {
    Open(1);
    panel->PlayChoice(RPSChoice::Rock);
    StepSeconds(2.0f);
    // One gold is spent and the unscripted round pays three: 1 - 1 + 3 = 3.
    EXPECT_EQ(Held("gold"), 3);
    Press("CloseButton");
    StepSeconds(1.2f);
    // Currency doesn't count as a session item, so there is nothing to celebrate or to double, yet
    // Continue still has to close the panel and release the pause.
    EXPECT_FALSE(Named("Confetti").IsActiveSelf());
    EXPECT_FALSE(Named("DoubleRewardButton").IsActiveSelf());
    EXPECT_EQ(EffectsPlayed("rps_reward"), 0);
    Press("ContinueButton");
    EXPECT_FALSE(panel->GetNode().IsActiveSelf());
    EXPECT_FALSE(TimeService::IsPaused());
}

}  // namespace
}  // namespace quorvane::testing
