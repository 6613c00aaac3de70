/*
 * Drives the endless mode's popups and floating button over working mode and ticket systems, with
 * fakes for analytics, saves and entering a run. The shared fixture reads a small JSON config,
 * unlocks the feature and registers the ticket purchase popup with the navigation. Tests then
 * build the view they need, change tickets or waves through the systems, and read texts, active
 * flags and scroll positions off the node tree by path. Animated values settle only after frames
 * are stepped. Three plain tests check the static helpers for slider fill, separators and
 * placement rows without a scene.
 */
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "core/formats/text_colors.h"
#include "core/formats/time_format.h"
#include "core/saves/save_load_data_service.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_fixture.h"
#include "meta/endless/endless_mode_save.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "ui/endless/endless_views.h"
#include "ui/endless/menu_endless_presenter.h"
#include "ui/endless/ui_endless_leaderboard.h"
#include "ui/endless/ui_endless_mode_floating_button.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/endless/ui_endless_placement_reward_popup.h"
#include "ui/endless/ui_endless_ticket_view.h"
#include "ui/endless/ui_purchase_endless_ticket_popup.h"
#include "ui/menu/endless_mode_entry.h"
#include "ui/popups/popup_frame.h"
#include "ui/progression_ui_fixture.h"
#include "ui/rewards/ui_reward_presenter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvane {
namespace {

// Adds no milestone bonus and overrides no placement reward, so the amounts the tests expect can
// be read directly off kConfig.
class NoCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return false; }
    Rewards GetMilestoneBonusRewards(int) const override { return {}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int) const override { return std::nullopt; }
};

// Only counts the calls and spends no ticket, so a test can tell a started run from a tap that led
// to the purchase popup.
class CountingEntry final : public IEndlessModeEntry {
  public:
    void EnterEndlessMode() override { ++entered; }
    int entered = 0;
};

// Only SaveAll leaves a trace; the placement test reads it to see that a claim saves exactly once.
class CountingSaves final : public ISaveLoadDataService {
  public:
    void LoadAll() override {}
    void SaveAll() override { ++saved; }
    void ClearData() override {}
    void SuspendWrites() override {}
    int saved = 0;
};

// Three chests, placement bands down to rank 10, and twenty bots that stay low enough for a wave of 40 to
// reach the top ten on the last day.
const char* kConfig = R"({"guid": "endless.test", "durationDays": 7, "dailyTickets": 2,
  "milestoneChests": [{"requiredWave": 10, "rewards": [{"inventoryItemData": "item.coins", "amount": 100}]},
                      {"requiredWave": 25, "rewards": [{"inventoryItemData": "item.coins", "amount": 250},
                                                       {"inventoryItemData": "item.gems", "amount": 5}]},
                      {"requiredWave": 50, "rewards": [{"inventoryItemData": "item.coins", "amount": 500}]}],
  "placementRewards": [{"fromRank": 1, "toRank": 3, "rewards": [{"inventoryItemData": "item.gems", "amount": 900}]},
                       {"fromRank": 4, "toRank": 10, "rewards": [{"inventoryItemData": "item.coins", "amount": 12500}]}],
  "botSettings": {"botCount": 20, "dayBands": [
    {"knots": [{"rank": 1, "waveMin": 30, "waveMax": 40}, {"rank": 20, "waveMin": 1, "waveMax": 3}]},
    {"knots": [{"rank": 1, "waveMin": 45, "waveMax": 60}, {"rank": 20, "waveMin": 2, "waveMax": 6}]}]}})";

class EndlessMenuViews : public testing::UIProgressionTest {
  protected:
    // The order matters: the config is read and resolved before the mode is built from it, and the
    // mode is loaded and initialized before its feature is unlocked.
    void SetUp() override {
        UIProgressionTest::SetUp();
        ReadContext context("endless/test.json", &content.kinds);
        // A config that does not read ends SetUp here, and gtest then skips the test body, so no
        // test dereferences the null endless pointer.
        ASSERT_TRUE(ReadRecord(kConfig, config, context));
        // The item ids in the JSON, such as "item.coins", are resolved through the same context
        // that read them.
        content.database.Resolve(context);
        endless = std::make_unique<EndlessModeSystem>(config, rewards, cooldowns, cohort);
        // An empty save means no earlier progress, which is why the first test finds "Max Wave:
        // 0".
        endless->LoadData({});
        endless->Initialize();
        endless->UnlockFeature(true);
        tickets.Initialize();
        PopupFrameParts frame = AddPopupFrame(Canvas(), "Purchase", theme, {600, 600}, "Tickets");
        purchase =
            &frame.root.AddComponent<UIPurchaseEndlessTicketPopup>(frame.close, &frame.background, vantor);
        // The views receive the navigation and not this popup, so the registration is what lets a
        // tap on Play or on the tickets open it.
        navigation->SetPopup(MenuPopup::PurchaseEndlessTicket, *purchase);
    }
    // This class's members are destroyed before those of its base, which supplies the canvas.
    // Deactivating the canvas here quiets the views while the systems they were given still exist.
    void TearDown() override { Canvas().SetActive(false); }

    // Dereferences endless, so it may be called only once SetUp has created the mode.
    EndlessMenuSystems Systems() { return {*endless, tickets, *navigation, vantor}; }
    // Builds a new popup on each call, registers it before opening and steps one second so that
    // the opening has played out before anything is read or tapped. It also sets popup, which
    // Milestone and MilestoneElement dereference.
    UIEndlessModePopup& OpenPopup() {
        popup = &BuildEndlessModePopup(Canvas(), theme, Systems(), entry,
                                       [this](Node& parent, const Reward& reward) -> RectTransform& {
                                           return Element(parent, ToShownReward(reward));
                                       });
        navigation->SetPopup(MenuPopup::EndlessMode, *popup);
        popup->OpenPopup();
        StepSeconds(1);
        return *popup;
    }
    // Throws on a wrong path instead of returning null, so the test fails with the path in its
    // message.
    static Node& Part(Node& root, const char* path) {
        Node* found = root.Find(path);
        if (found == nullptr)
            throw std::runtime_error(std::string("no node ") + path);
        return *found;
    }
    static std::string TextOf(Node& root, const char* path) {
        return Part(root, path).GetComponent<Text>()->GetText();
    }
    // Reads the node's own flag only: a node that is active under an inactive parent still counts
    // as shown.
    static bool Shown(Node& root, const char* path) { return Part(root, path).IsActiveSelf(); }
    // The index starts at 0 and is part of the node's name, so Milestone(2) finds
    // "UIEndlessMilestoneElement2", the chest for wave 50.
    Node& Milestone(int index) {
        return *popup->GetNode().Find(
            ("Frame/Body/Milestones/UIEndlessMilestoneElement" + std::to_string(index)).c_str());
    }
    UIEndlessMilestoneElement& MilestoneElement(int index) {
        return *Milestone(index).GetComponent<UIEndlessMilestoneElement>();
    }

    // Members are built in the order they are declared, so each must stay below what it is
    // constructed from: time below zone, tickets below config, and vantor below the five objects
    // passed to it. The config is still unread when tickets is constructed; SetUp fills it before
    // calling tickets.Initialize.
    test::SpringForwardZone zone;
    TimeService time{clock, zone};
    EndlessModeConfig config;
    NoCohort cohort;
    std::unique_ptr<EndlessModeSystem> endless;
    EndlessTicketSystem tickets{config};
    testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stageProgress;
    testing::FakeEndless endlessProgress;
    VantorAnalyticsEvents vantor{sdk, location, level, stageProgress, endlessProgress};
    CountingEntry entry;
    UIPurchaseEndlessTicketPopup* purchase = nullptr;
    UIEndlessModePopup* popup = nullptr;
};

TEST_F(EndlessMenuViews, WithoutATicketTheCountIsRedAndPlayOffersTickets) {
    tickets.SetAmount(0);
    Node& root = OpenPopup().GetNode();
    EXPECT_EQ(TextOf(root, "Frame/Body/PlayButton/Tickets"), "Tickets: " + ToRedColor("0/2"));
    EXPECT_EQ(TextOf(root, "Frame/Body/Standing/BestWave"), "Max Wave: 0");
    // The time to the top-up shows while below the allowance.
    EXPECT_TRUE(Shown(root, "Frame/Body/ExtraTicketButton/UIEndlessTicketView/ResetTime"));
    // The expected text is computed from the ticket system at this moment, so the check holds
    // whatever time of day the test clock starts at.
    EXPECT_EQ(TextOf(root, "Frame/Body/ExtraTicketButton/UIEndlessTicketView/ResetTime"),
              ToCooldownString(tickets.TimeUntilDailyReset()));
    TapNode(Part(root, "Frame/Body/PlayButton"));
    EXPECT_TRUE(purchase->IsOpen());
    EXPECT_EQ(entry.entered, 0);
    EXPECT_EQ(sdk.Last()["action"], "impression");
    EXPECT_EQ(sdk.Last()["name"], "purchase_endless_tickets");
    purchase->ClosePopup();

    // A bought ticket counts up on the view, and Play starts the run.
    tickets.AddAmount(1);
    EXPECT_EQ(TextOf(root, "Frame/Body/PlayButton/Tickets"), "Tickets: 1/2");
    auto& view = popup->TicketView();
    // The play button's label has already moved to 1, but this view counts up over several frames:
    // it still shows 0 here and reaches 1 within the 1.2 seconds stepped next.
    EXPECT_EQ(view.DisplayedAmount(), 0);
    StepSeconds(1.2f);
    EXPECT_EQ(view.DisplayedAmount(), 1);
    EXPECT_EQ(TextOf(root, "Frame/Body/ExtraTicketButton/UIEndlessTicketView/Count/Amount"), "1/2");
    TapNode(Part(root, "Frame/Body/PlayButton"));
    EXPECT_EQ(entry.entered, 1);
    EXPECT_FALSE(purchase->IsOpen());

    // The run above spent nothing, so this brings the balance from 1 to 2, the full daily
    // allowance, and the reset time has nothing left to announce.
    tickets.AddAmount(1);
    EXPECT_FALSE(Shown(root, "Frame/Body/ExtraTicketButton/UIEndlessTicketView/ResetTime"));
    // A tap on the tickets, or on their plus, offers more; the tutorial can turn the plus off.
    TapNode(Part(root, "Frame/Body/ExtraTicketButton"));
    EXPECT_TRUE(purchase->IsOpen());
    purchase->ClosePopup();
    view.SetPurchaseAvailable(false);
    EXPECT_FALSE(
        Shown(root, "Frame/Body/ExtraTicketButton/UIEndlessTicketView/PurchaseTicketButton/Face/Plus"));
}

TEST_F(EndlessMenuViews, TheTimersAndStandingFollowTheCycle) {
    // Applied before the popup exists, so the first checks cover what it shows on opening; the
    // result of 45 further down covers updates while it is open.
    endless->ApplyRunResult(30);
    Node& root = OpenPopup().GetNode();
    EXPECT_EQ(TextOf(root, "Frame/Body/Standing/BestWave"), "Max Wave: 30");
    EXPECT_EQ(TextOf(root, "Frame/Body/Standing/PlayerRank"),
              "Your Rank: #" + std::to_string(endless->GetPlayerRank()));
    const std::string before = TextOf(root, "Frame/Body/EventTimer/Text");
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // The seven-day cycle is already running, which leaves six whole days and some hours; the
    // hours are not pinned.
    EXPECT_EQ(before.rfind("Time Left: 6d ", 0), 0u) << before;
    endless->ApplyRunResult(45);
    EXPECT_EQ(TextOf(root, "Frame/Body/Standing/BestWave"), "Max Wave: 45");
    // Every frame rewrites the timers.
    clock.Advance(TimeSpan(2, 0, 0));
    // The clock and the cooldowns are advanced separately and must agree: 7200 seconds are the
    // same two hours.
    cooldowns.Tick(7200);
    Step();
    EXPECT_NE(TextOf(root, "Frame/Body/EventTimer/Text"), before);
}

TEST_F(EndlessMenuViews, ChestsShowTheirStateAndALockedOneItsRewardsUntilTheNextPress) {
    // Wave 30 is past the chests at 10 and 25 but short of 50, which gives two unlocked chests and
    // a locked one.
    endless->ApplyRunResult(30);
    OpenPopup();
    // Three milestones for five places: the last two and their sliders stay hidden.
    EXPECT_TRUE(Milestone(2).IsActiveSelf());
    EXPECT_FALSE(Milestone(3).IsActiveSelf());
    EXPECT_FALSE(Milestone(4).IsActiveSelf());
    Node& track = *popup->GetNode().Find("Frame/Body/Milestones");
    // Slider1 joins chests 1 and 2. Three chests need only two sliders, so Slider2 is the first
    // spare.
    EXPECT_TRUE(track.Find("Slider1")->IsActiveSelf());
    EXPECT_FALSE(track.Find("Slider2")->IsActiveSelf());
    EXPECT_FLOAT_EQ(track.Find("Slider1")->GetComponent<Slider>()->Value(), 0.2f);  // 30 between 25 and 50
    EXPECT_EQ(TextOf(Milestone(2), "RequiredWave"), "Wave 50");

    EXPECT_TRUE(Shown(Milestone(0), "ChestButton/UnlockedIcon"));
    EXPECT_TRUE(Shown(Milestone(0), "ChestButton/Badge"));
    EXPECT_TRUE(MilestoneElement(0).IsAnimating());
    EXPECT_TRUE(Shown(Milestone(0), "ClaimVFX"));
    EXPECT_TRUE(Shown(Milestone(2), "ChestButton/LockedIcon"));
    EXPECT_FALSE(MilestoneElement(2).IsAnimating());

    // A locked chest shows its reward at the preview's size, until a press elsewhere.
    TapNode(Part(Milestone(2), "ChestButton"));
    ASSERT_TRUE(MilestoneElement(2).IsPreviewVisible());
    Node& container = *Milestone(2).Find("RewardPreview/Rewards");
    // Chest 2 holds a single reward, 500 coins, hence one child. The ASSERT also protects the
    // Child(0) access below.
    ASSERT_EQ(container.ChildCount(), 1u);
    EXPECT_EQ(container.Child(0).GetComponent<RectTransform>()->Size(),
              glm::vec2(UIEndlessMilestoneElement::REWARD_ELEMENT_SIZE));
    TapNode(Part(popup->GetNode(), "Frame/Body/Standing"));
    EXPECT_FALSE(MilestoneElement(2).IsPreviewVisible());
    // A second tap on the same chest hides its preview, rather than the press hiding and the click showing
    // it.
    TapNode(Part(Milestone(2), "ChestButton"));
    TapNode(Part(Milestone(2), "ChestButton"));
    EXPECT_FALSE(MilestoneElement(2).IsPreviewVisible());

    // An unlocked chest is claimed by one tap; claimed, it is still and marked.
    TapNode(Part(Milestone(1), "ChestButton"));
    EXPECT_FALSE(MilestoneElement(1).IsPreviewVisible());
    EXPECT_EQ(endless->MilestoneItems()[1]->ChestState(), StageChestState::CLAIMED);
    EXPECT_TRUE(Shown(Milestone(1), "ChestButton/ClaimedIcon"));
    EXPECT_FALSE(Shown(Milestone(1), "ChestButton/Badge"));
    EXPECT_FALSE(MilestoneElement(1).IsAnimating());
    // The chest was moving until it was claimed, so stopping the animation must also put its scale
    // back to exactly one.
    EXPECT_EQ(Milestone(1).Find("ChestButton/Chest")->LocalScale(), glm::vec3(1.0f));
    // Claiming brings up the reward overlay; it is closed so that the next tap can reach the
    // chest.
    presenter.CloseOverlay();
    // The chest for wave 25 holds 250 coins and 5 gems.
    EXPECT_EQ(Held("item.gems"), 5);
    // A claimed chest shows what it held.
    TapNode(Part(Milestone(1), "ChestButton"));
    EXPECT_TRUE(MilestoneElement(1).IsPreviewVisible());
}

// The fill is (w - a) / (b - a), held at 0 when w is below a, and it jumps to 1.25 as soon as w
// reaches b. With a = 10 and b = 25, w = 16 gives 6 / 15 = 0.4 and w = 24 gives 14 / 15, while 25
// and 40 both give 1.25.
TEST(EndlessMilestoneSlider, FillsBetweenNeighboursAndOverflowsPastTheNext) {
    // The last three cases have no positive span to divide by: with a equal to b the slider is
    // either empty or overflowing, and a reversed pair overflows once w is past both.
    const struct {
        int a, b, w;
        float value;
    } cases[] = {{10, 25, 16, 0.4f}, {10, 25, 25, 1.25f}, {10, 25, 40, 1.25f}, {10, 25, 24, 14.0f / 15.0f},
                 {10, 25, 3, 0.0f},  {10, 10, 9, 0.0f},   {10, 10, 10, 1.25f}, {25, 10, 30, 1.25f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UIEndlessMilestoneProgressView::SliderValue(c.a, c.b, c.w), c.value)
            << c.a << " " << c.b << " " << c.w;
}

TEST_F(EndlessMenuViews, TheFloatingButtonShowsWithItsFeatureAndMarksAClaimableChestBeforeTickets) {
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FeatureUnlockSystem features{*progression.features, debugger, tutorials};
    features.Initialize();
    Node& slot = AddRectChild(Canvas(), "Slot").Place({0.5f, 0.5f}, {0, 0}, {170, 200}).GetNode();
    // Built while the feature is still locked, so the button starts hidden and has to react to the
    // unlock below without being rebuilt.
    auto& button = BuildEndlessModeFloatingButton(slot, theme, features, "feature.chests", Systems());
    // Built and registered but not opened, unlike in OpenPopup, because here the tap on the
    // floating button must do the opening.
    popup = &BuildEndlessModePopup(Canvas(), theme, Systems(), entry,
                                   [this](Node& parent, const Reward& reward) -> RectTransform& {
                                       return Element(parent, ToShownReward(reward));
                                   });
    navigation->SetPopup(MenuPopup::EndlessMode, *popup);
    Step();
    Node& shown = *slot.Find("UIEndlessModeFloatingButton");
    EXPECT_FALSE(shown.IsActiveSelf());
    features.UnlockFeature(*button.FeatureItemOf());
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_EQ(TextOf(shown, "Label"), "The chests");
    EXPECT_EQ(TextOf(shown, "EventTimer").rfind("6d ", 0), 0u);

    // Two tickets and nothing to claim: the count.
    EXPECT_TRUE(Shown(shown, "TicketsIndicator"));
    EXPECT_EQ(TextOf(shown, "TicketsIndicator/Count"), "2");
    EXPECT_FALSE(Shown(shown, "Badge"));
    // A chest to claim: the alert instead.
    endless->ApplyRunResult(12);
    EXPECT_TRUE(Shown(shown, "Badge"));
    EXPECT_FALSE(Shown(shown, "TicketsIndicator"));
    endless->ClaimMilestone(*endless->MilestoneItems()[0]);
    EXPECT_FALSE(Shown(shown, "Badge"));
    EXPECT_TRUE(Shown(shown, "TicketsIndicator"));
    // With no ticket and no chest to claim, neither marker has anything to show.
    tickets.SetAmount(0);
    EXPECT_FALSE(Shown(shown, "TicketsIndicator"));

    // The claim above left the reward overlay up, and the tap has to get past it to the button.
    presenter.CloseOverlay();
    TapNode(shown);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(sdk.Last()["event"], "ui");
    EXPECT_EQ(sdk.Last()["name"], "endless_mode");
    EXPECT_EQ(sdk.Last()["type"], "floating_button");
}

// A row gets a separator above it unless it is the first row, the player's row or the row right
// after the player's. With the player at index 3, rows 0, 3 and 4 go without.
TEST(EndlessLeaderboardRows, SeparatorsStandBetweenRowsButBesideThePlayer) {
    // Player at index 3 of six: separators before 1, 2 and 5.
    const bool expected[] = {false, true, true, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(EndlessLeaderboardRows::NeedsSeparator(i, 3), expected[i]) << i;
    // An index of -1 means the player is not listed. The row "after" it would be 0, which has no
    // separator anyway, so row 1 keeps its own.
    EXPECT_FALSE(EndlessLeaderboardRows::NeedsSeparator(0, -1));
    EXPECT_TRUE(EndlessLeaderboardRows::NeedsSeparator(1, -1));
    // The player is on top here, so row 1 directly follows the player's row and loses its
    // separator.
    EXPECT_FALSE(EndlessLeaderboardRows::NeedsSeparator(1, 0));
}

// Four rows are shown at most. A player within the top four is already among them; one further
// down replaces the fourth row and keeps the true position, so position 17 gives 1, 2, 3, 17.
// Without a player the top four remain, and an empty board gives an empty list.
TEST(EndlessPlacementRows, TheTopFourOrTheTopThreeAndThePlayer) {
    // Makes twenty entries in rank order, with a score of 30 - position falling from 29 to 10.
    // Position 0 matches no entry, which gives a board without the player.
    const auto board = [](int playerPosition) {
        std::vector<EndlessLeaderboardEntry> entries;
        for (int position = 1; position <= 20; ++position)
            entries.push_back({position, position == playerPosition ? "YOU" : "bot", 30 - position,
                               position == playerPosition});
        return entries;
    };
    // Reduces each entry to its position and player flag, the two things the expected lists
    // compare.
    const auto positions = [](const std::vector<EndlessLeaderboardEntry>& entries) {
        std::vector<std::pair<int, bool>> shown;
        for (const auto& entry : entries)
            shown.emplace_back(entry.Position, entry.IsPlayer);
        return shown;
    };
    using Rows = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(positions(UIEndlessPlacementRewardPopup::GetDisplayedEntries(board(2))),
              (Rows{{1, false}, {2, true}, {3, false}, {4, false}}));
    EXPECT_EQ(positions(UIEndlessPlacementRewardPopup::GetDisplayedEntries(board(4))),
              (Rows{{1, false}, {2, false}, {3, false}, {4, true}}));
    EXPECT_EQ(positions(UIEndlessPlacementRewardPopup::GetDisplayedEntries(board(17))),
              (Rows{{1, false}, {2, false}, {3, false}, {17, true}}));
    EXPECT_EQ(positions(UIEndlessPlacementRewardPopup::GetDisplayedEntries(board(0))),
              (Rows{{1, false}, {2, false}, {3, false}, {4, false}}));
    EXPECT_EQ(UIEndlessPlacementRewardPopup::GetDisplayedEntries({}).size(), 0u);
}

class EndlessLeaderboardViews : public EndlessMenuViews {
  protected:
    // The best wave is set before the popup is built, because it decides the player's rank and
    // thereby where the view scrolls on opening. Each call builds another popup and board points
    // to the newest, so an earlier one has to be closed before the next call.
    UIEndlessLeaderboardView& Open(int bestWave) {
        endless->SetBestWaveInCycle(bestWave);
        board = &BuildEndlessLeaderboardPopup(Canvas(), theme, Systems());
        board->OpenPopup();
        StepSeconds(1);
        return *board->GetNode().Find("Frame/Body/Viewport")->GetComponent<UIEndlessLeaderboardView>();
    }
    UIEndlessLeaderboardPopup* board = nullptr;
};

TEST_F(EndlessLeaderboardViews, ThePlayerFirstScrollsToTheTopAndLastToTheBottom) {
    UIEndlessLeaderboardView& first = Open(300);  // above the winning wave: first
    EXPECT_TRUE(first.IsPlayerFirst());
    // Scroll positions run from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(first.ScrollPosition(), 1.0f);
    EXPECT_EQ(sdk.Last()["name"], "endless_leaderboard");
    EXPECT_EQ(sdk.Last()["type"], "popup");
    board->ClosePopup();

    UIEndlessLeaderboardView& last = Open(0);  // every bot has a wave: last
    EXPECT_TRUE(last.IsPlayerLast());
    EXPECT_FLOAT_EQ(last.ScrollPosition(), 0.0f);
    // 20 bots in the pool, the player's row, and separators for all but the first and the player.
    EXPECT_EQ(last.Rows().Rows().size(), 20u);
    // There are 21 rows in all. The player is last, so no following row loses its separator, and
    // 21 - 2 = 19.
    EXPECT_EQ(last.Rows().Separators().size(), 19u);
    EXPECT_EQ(TextOf(last.Rows().PlayerRow()->GetNode(), "Name"), "21. YOU");
    // A position past the last band earns nothing, and its reward part hides.
    EXPECT_FALSE(Shown(last.Rows().PlayerRow()->GetNode(), "Reward"));
    EXPECT_TRUE(Shown(last.Rows().Rows()[0]->GetNode(), "Reward"));
    // Index 5 is rank 6, inside the band from 4 to 10, whose 12500 coins are shown in short form.
    EXPECT_EQ(TextOf(last.Rows().Rows()[5]->GetNode(), "Reward/Amount"), "12.5K");
}

TEST_F(EndlessLeaderboardViews, InTheMiddleTheRowTwoAboveThePlayerIsAtTheTop) {
    // A wave of 20 lies between the strongest and the weakest bots. The exact rank is not fixed,
    // so the checks below are worked out from the player's index.
    UIEndlessLeaderboardView& view = Open(20);
    ASSERT_FALSE(view.IsPlayerFirst());
    ASSERT_FALSE(view.IsPlayerLast());
    const auto entries = endless->GetLeaderboardEntries();
    const int player = EndlessLeaderboardRows::PlayerIndex(entries);
    // Guarantees that enough rows stand above the player to anchor on, and that the index player -
    // 2 below is valid.
    ASSERT_GT(player, UIEndlessLeaderboardView::ROWS_ABOVE_PLAYER);
    ASSERT_NE(view.TopAnchorRow(), nullptr);
    // The index player counts from 0 and positions from 1: the row two above has index player - 2
    // and position player - 1. A player at index 8 is anchored on index 6, shown as "7.".
    EXPECT_EQ(TextOf(view.TopAnchorRow()->GetNode(), "Name"),
              fmt::format("{}. {}", player - 1, entries[player - 2].Name));
    const float position = view.ScrollPosition();
    // Strictly between the ends, so the scroll was not stopped at a limit, where the anchor row
    // could not line up with the viewport.
    EXPECT_GT(position, 0.0f);
    EXPECT_LT(position, 1.0f);
    // The anchor row's top edge is the viewport's.
    const auto& viewport = *board->GetNode().Find("Frame/Body/Viewport")->GetComponent<RectTransform>();
    const auto& row = *view.TopAnchorRow()->GetNode().GetComponent<RectTransform>();
    // The row and the viewport have different local spaces, so both top edges are converted to
    // canvas coordinates before they are compared, to within one unit.
    EXPECT_NEAR(row.LocalToCanvas({0, row.LocalRect().max.y}).y,
                viewport.LocalToCanvas({0, viewport.LocalRect().max.y}).y, 1.0f);

    // A refresh reuses the rows it made.
    const std::size_t rows = view.Rows().Rows().size();
    endless->ApplyRunResult(5);
    Step();
    EXPECT_EQ(view.Rows().Rows().size(), rows);
}

TEST_F(EndlessMenuViews, AFinishedCyclesPlacementWaitsForTheMenuAndIsClaimedOnce) {
    CountingSaves saves;
    auto& placement = BuildEndlessPlacementRewardPopup(Canvas(), theme, Systems(), saves,
                                                       [](const Rewards&) { return AnalyticsItemList{}; });
    navigation->SetPopup(MenuPopup::EndlessPlacementReward, placement);
    MenuEndlessPresenter menuPresenter{*endless, *navigation};
    // With no finished cycle pending this opens nothing; the second Initialize, after the cycle
    // has ended, is the one that must find the reward.
    menuPresenter.Initialize();
    EXPECT_FALSE(placement.IsOpen());

    // The run has to be recorded before the cycle is ended, so that its wave counts towards the
    // placement and appears as max_level in the report.
    endless->ApplyRunResult(70);
    endless->ForceCycleEnd();
    ASSERT_TRUE(endless->HasPendingPlacementReward());
    // Kept in a local because the claim clears the pending placement, while the report is compared
    // with the rank afterwards.
    const int rank = endless->PendingPlacementRank();
    menuPresenter.Initialize();
    Step();
    ASSERT_TRUE(placement.IsOpen());
    Node& root = placement.GetNode();
    EXPECT_EQ(TextOf(root, "Frame/Body/Rank/Text"), fmt::format("#{}", rank));
    // The exact rank is left open, so either band may apply: 900 gems for ranks 1 to 3, or 12500
    // coins for ranks 4 to 10.
    EXPECT_EQ(TextOf(root, "Frame/Body/Reward/Amount"), rank <= 3 ? "900" : "12.5K");
    const auto shown =
        UIEndlessPlacementRewardPopup::GetDisplayedEntries(endless->GetPendingPlacementLeaderboard());
    ASSERT_NE(placement.Rows().PlayerRow(), nullptr);
    EXPECT_EQ(TextOf(placement.Rows().PlayerRow()->GetNode(), "Name"), fmt::format("{}. YOU", rank));
    // The player's row is held apart from the pooled rows, so the pool has one row fewer than the
    // entries shown.
    EXPECT_EQ(placement.Rows().Rows().size(), shown.size() - 1);
    // With the close button hidden, claiming is how the popup gets closed here.
    EXPECT_FALSE(Shown(root, "Frame/CloseButton"));

    TapNode(Part(root, "Frame/Body/ClaimButton"));
    EXPECT_FALSE(placement.IsOpen());
    EXPECT_FALSE(endless->HasPendingPlacementReward());
    EXPECT_EQ(saves.saved, 1);
    const Json& report = sdk.Last();
    EXPECT_EQ(report["event"], "mission_completed");
    EXPECT_EQ(report["data"]["gameplay_data"]["leaderboard_rank"], rank);
    EXPECT_EQ(report["data"]["gameplay_data"]["max_level"], 70);
    EXPECT_EQ(report["id"], 1);
}

}  // namespace
}  // namespace quorvane
