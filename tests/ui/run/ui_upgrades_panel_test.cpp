/*
 * Checks the level-up panel with its cards, progress dots, peek button and reroll buttons. The
 * presenter asks the upgrades system for offers and opens the panel through the navigation; a
 * click locks the panel, plays the choice, applies the upgrade and then deals the next offer or
 * closes. Rerolls go through a system that pays with a free count, a token or a video before the
 * presenter deals again. Three fixtures build on one another, so the reroll tests reuse the panel
 * and its helpers, and the tests step real time to look between the stages.
 */
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/reroll_all_cards_system.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "battle/waves/wave_driver_fixture.h"
#include "core/ads/ads_service.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/skip_it_system.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/run/panel_navigation.h"
#include "ui/run/upgrades/ui_reroll_all_cards.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"
#include "ui/run/upgrades/ui_upgrades_reroll.h"
#include "ui/run/upgrades/upgrades_panel_views.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// The navigation as the battle's interface answers it: the presenter opens this panel.
test::DefinitionFiles PanelCards() {
    // Four cards against the three of an offer leave one out, so a new deal has something to
    // change.
    test::DefinitionFiles files;
    for (const char* guid : {"barracks", "archers", "mages", "forge"})
        for (auto& file : test::BuildingCardFiles(guid, "UnitSpawnBuildingData",
                                                  R"(, "description": "Fields three soldiers")"))
            files.push_back(file);
    // The run's reroll counters and the meta skip-it token.
    files.push_back({"items/free.json", R"({"guid": "free"})"});
    // The run's two counters and the token live in separate collections, because the first two are
    // loaded into the run's inventory and the token into the lasting one. The reroll config refers
    // to the counters by the same guids.
    files.push_back({"items/rv.json", R"({"guid": "rv"})"});
    files.push_back({"items/skip_it.json", R"({"guid": "skip_it"})"});
    files.push_back({"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["free", "rv"]})"});
    files.push_back({"inventory/meta.json", R"({"guid": "meta", "inventoryItems": ["skip_it"]})"});
    files.push_back({"reroll_configs/main.json",
                     R"({"guid": "rerolls", "freeRerollItem": "free", "rvRerollItem": "rv"})"});
    return files;
}

class UIUpgradesPanelTest : public UITest {
  protected:
    UIUpgradesPanelTest() : world(PanelCards()), levels(driver.stages, *driver.waves) {
        // The cards are unlocked before the system initialises, so the first offer can already
        // draw on them.
        world.Unlock({"barracks", "archers", "mages", "forge"});
        world.system->Initialize();
        views = std::make_unique<UpgradesPanelViews>(BuildUpgradesPanel(Canvas(), theme));
        // The presenter was constructed with a navigation that had no panel yet; it has to be set
        // before the first DisplayUpgrades.
        navigation.panel = &views->panel;
        views->panel.Inject(*world.system, presenter, nullptr, nullptr);
        views->progress.Inject(presenter);
        // Records an upgrade when it is applied, not when its card is clicked, which lets the
        // tests measure the delay between the two.
        applied = world.system->OnUpgradeApplied.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource) { picks.push_back(upgrade.Guid()); });
    }
    // Switches the panel off while the presenter and upgrades system still exist, since those go
    // before the base's canvas.
    ~UIUpgradesPanelTest() override { Canvas().SetActive(false); }

    // Looked up anew on each call because a deal replaces the items; an index beyond the offer
    // throws from at().
    UIUpgradeItem& Card(std::size_t index) { return *views->panel.UIUpgradeItems().at(index); }
    void Click(std::size_t index) {
        Card(index).GetButton().onClick();
        Step();
    }
    // Gives one number per dot: its alpha when active, or -1 when hidden, so a whole row can be
    // compared at once.
    std::vector<float> DotAlphas() {
        std::vector<float> alphas;
        for (const UIUpgradeProgressItem& dot : views->progress.ProgressItems())
            alphas.push_back(dot.Group().GetNode().IsActiveSelf() ? dot.Group().Alpha() : -1);
        return alphas;
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    test::WaveDriver driver;
    test::UpgradesWorld world;
    GameplayLevelSystem levels;
    PanelNavigation navigation;
    GameplayUpgradesPresenter presenter{*world.system, levels, navigation};
    std::unique_ptr<UpgradesPanelViews> views;
    std::vector<std::string> picks;
    // Declared last and so destroyed first, before the list its handler writes to and the system
    // it listens to.
    Connection applied;
};

TEST_F(UIUpgradesPanelTest, ASequenceDealsAFreshOfferAfterEachPickAndClosesAfterTheLast) {
    int closed = 0;
    presenter.DisplayUpgrades(3, [&] { ++closed; });
    Step();
    ASSERT_TRUE(views->panel.GetNode().IsActiveSelf());
    ASSERT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    EXPECT_EQ(Card(1).Index(), 1);
    // Three picks light three of the six dots: the current one at full alpha and the two to come
    // at 0.1.
    EXPECT_EQ(DotAlphas(), (std::vector<float>{1, 0.1f, 0.1f, -1, -1, -1}));

    // The game is paused: the panel runs in real time all the same.
    timeScale = 0;
    const std::string chosen = Card(1).Upgrade()->Guid();
    Click(1);
    Click(0);  // a second choice while one is applied is ignored
    EXPECT_TRUE(views->panel.IsSelectionLocked());
    EXPECT_FALSE(views->panel.UIUpgradeItems().front()->IsSelectable());
    StepSeconds(0.5f);
    // Half a second in, the chosen card has grown and the others have shrunk. Card 0 is among the
    // shrunken ones although it was clicked too, which shows that the second click did not count.
    EXPECT_NEAR(Card(1).GetNode().LocalScale().x, 1.15f, 0.02f);
    EXPECT_NEAR(Card(0).GetNode().LocalScale().x, 0.85f, 0.02f);
    EXPECT_TRUE(picks.empty());
    // The upgrade is applied between 0.5 s and 0.8 s after the choice, once the animation has had
    // its time.
    StepSeconds(0.3f);
    EXPECT_EQ(picks, (std::vector<std::string>{chosen}));
    // The finished pick fades to 0.5 and the next dot lights up at the moment of applying, before
    // the new cards are dealt.
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0.5f, 1, 0.1f, -1, -1, -1}));
    StepSeconds(0.2f);
    ASSERT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    // The lock lifts with the new offer; until then a click would be ignored.
    EXPECT_FALSE(views->panel.IsSelectionLocked());

    // The second and third picks, with a second each to apply and deal again. The closing callback
    // must have run once in total, after the last pick and not after each.
    for (int pick = 0; pick < 2; ++pick) {
        Click(2);
        StepSeconds(1.0f);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(views->panel.GetNode().IsActiveSelf());
    EXPECT_TRUE(views->panel.UIUpgradeItems().empty());
}

TEST_F(UIUpgradesPanelTest, ASinglePickShowsNoDotsAndACardShowsOnlyTheLinesItHas) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    // A row of progress makes no sense for one pick, so the six dots are all hidden.
    EXPECT_EQ(DotAlphas(), (std::vector<float>(6, -1)));
    Node& card = Card(0).GetNode();
    EXPECT_TRUE(card.Find("Description0")->IsActiveSelf());
    EXPECT_EQ(card.Find("Description0")->GetComponent<Text>()->GetText(), "Fields three soldiers");
    // The card's building has a single description, so the second line is switched off and not
    // left empty.
    EXPECT_FALSE(card.Find("Description1")->IsActiveSelf());
    EXPECT_EQ(card.Find("Title")->GetComponent<Text>()->GetText(), Card(0).Upgrade()->Name());
    EXPECT_FALSE(card.Find("BestPick")->IsActiveSelf());
    EXPECT_FALSE(card.Find("NewMark")->IsActiveSelf());  // no unit card behind it
}

TEST_F(UIUpgradesPanelTest, ARerollClearsTheCardsAtOnceAndDealsANewOfferLater) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    int spawned = 0;
    // Counts the deals after the first one; two requests must add up to one.
    Connection heard = views->panel.OnUpgradesSpawned.Connect([&] { ++spawned; });
    presenter.RerollCurrentUpgrades();
    presenter.RerollCurrentUpgrades();  // ignored while the first waits
    EXPECT_TRUE(views->panel.IsRerolling());
    EXPECT_TRUE(views->panel.UIUpgradeItems().empty());
    // The cards vanish at once but their replacements take between 0.2 s and 0.35 s, so nothing
    // has been dealt yet.
    StepSeconds(0.2f);
    EXPECT_EQ(spawned, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(views->panel.IsRerolling());
    EXPECT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    // A reroll swaps the cards without using up the pick the player is owed.
    EXPECT_EQ(presenter.PendingUpgradesCount(), 1);

    // No reroll during a choice.
    Click(0);
    // The click has locked the panel; a reroll now would pull away the card that is being applied.
    presenter.RerollCurrentUpgrades();
    EXPECT_FALSE(views->panel.IsRerolling());
}

// A finger on the button, as the player holds it: the press and the release reach the peek itself.
TEST_F(UIUpgradesPanelTest, HoldingThePeekButtonHidesThePanelAndReleasingItBringsItBack) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    auto& group = *views->panel.GetNode().GetComponent<CanvasGroup>();
    // The point is (800, 530), 260 added to 540 and 430 taken from 960. It has to match the
    // button's place in the layout, because the touch goes through the canvas and not through a
    // handler.
    const glm::vec2 peek{540 + 260, 960 - 430};
    Press(peek);
    // The panel is hidden through its canvas group, by alpha and by refusing input, so the offer
    // itself survives the peek.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.IsInteractable());
    Step();
    Release(peek);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.IsInteractable());
    EXPECT_EQ(views->panel.UIUpgradeItems().size(), 3u) << "peeking picks nothing";
}

class FakeVideos final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return ready; }
    using IAdsService::ShowRewardedAds;
    // Notes the placement and keeps the callback until Finish, so a test can look at the button
    // while a video plays. The using line above keeps the base's other overloads callable, which
    // this override would otherwise hide.
    void ShowRewardedAds(const std::string& placement, const AnalyticsItemList&,
                         std::function<void(bool)> onVideoRewarded) override {
        shown.push_back(placement);
        pending = std::move(onVideoRewarded);
    }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    // Empties pending before the call, so a callback that starts another video does not have it
    // wiped afterwards. With no video pending the empty function throws, which makes a stray
    // Finish fail the test.
    void Finish(bool success) { std::exchange(pending, nullptr)(success); }

    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
};

// Swallows the economy events and reports one fixed location, as the tests look at counts and
// offers and not at this tracking.
class SilentEconomy final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent&) override {}
    void TrackEconomy(const EconomyEvent&, const Rewards&) override {}
    void TrackEconomy(const EconomyEvent&, const Price&) override {}
    std::string CurrentLocation() const override { return "gameplay"; }
};

// The panel with its reroll button over a run's reroll counters, on the second stage of the mode.
class UIUpgradesRerollTest : public UIUpgradesPanelTest {
  protected:
    UIUpgradesRerollTest()
        : run(world.definitions.Get<GameplayInventoryCollection>("run")),
          skipIt(&world.definitions.Get<InventoryItemData>("skip_it"), meta),
          rerolls(world.definitions.Get<RerollConfig>("rerolls"), run, meta, player, endless) {
        meta.Load(world.definitions.Get<InventoryCollection>("meta"), {});
        // Index 1 is the second stage, since the first one hides the reroll button outside an
        // endless run. The available range is raised before the selection, and the first test
        // asserts that the selection took.
        driver.stages.OverrideMaxAvailableIndex(1);
        driver.stages.SetSelectedStageIndex(1);
        // The payment side is injected first and the panel side second; the same first half also
        // serves the reroll-all button.
        views->reroll.InjectBase(videos, rerolls, analytics, skipIt, economy);
        views->reroll.Inject(presenter, &views->panel, &driver.stages);
    }
    UIButtonClick& Button() { return views->reroll.RerollButton(); }
    // A price mark, on the button's face.
    bool Shown(const std::string& name) {
        // Looks on the button's face first and directly under the button otherwise; a mark found
        // in neither place counts as not shown.
        Node* mark = Button().GetNode().Find("Face/" + name);
        if (mark == nullptr)
            mark = Button().GetNode().Find(name);
        return mark != nullptr && mark->IsActiveSelf();
    }
    // Returns an empty string when the count is hidden, so a test can tell a hidden count from a
    // shown one in a single comparison.
    std::string Left() {
        Node& text = *Button().GetNode().Find("RerollsRemainingText");
        return text.IsActiveSelf() ? text.GetComponent<Text>()->GetText() : "";
    }
    // Hides the inherited Press that takes a position, so in this fixture a press calls the
    // button's handler and not a touch on the canvas.
    void Press() {
        Button().GetButton().onClick();
        Step();
    }
    // Keeps the order of the cards, so two offers with the same cards in other places compare as
    // different.
    std::vector<std::string> Offer() {
        std::vector<std::string> guids;
        for (UIUpgradeItem* item : views->panel.UIUpgradeItems())
            guids.push_back(item->Upgrade()->Guid());
        return guids;
    }

    InventorySystem meta;
    GameplayInventorySystem run;
    RerollRuntimeData player;
    FakeEndless endless;
    SkipItSystem skipIt;
    FakeVideos videos;
    RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    FakeLevel level;
    FakeStages stageProgress;
    VantorAnalyticsEvents analytics{sdk, location, level, stageProgress, endless};
    SilentEconomy economy;
    // Declared below the inventories, player data and endless state it is constructed from.
    RerollSystem rerolls;
};

TEST_F(UIUpgradesRerollTest, AFreeRerollThenVideosDealNewOffersAndAFailedVideoRerollsNothing) {
    ASSERT_EQ(driver.stages.SelectedStageIndex(), 1);
    rerolls.Initialize();
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    ASSERT_TRUE(views->reroll.IsButtonShown());
    EXPECT_TRUE(Shown("FreeText"));
    EXPECT_EQ(Left(), "") << "the one free reroll needs no count";

    const std::vector<std::string> first = Offer();
    Press();
    // The free reroll is spent within the press. The button stays up because a ready video can pay
    // for the next one.
    EXPECT_EQ(rerolls.FreeRerollsRemaining(), 0);
    EXPECT_TRUE(player.HasUsedFreeReroll());
    EXPECT_TRUE(views->reroll.IsButtonShown());
    EXPECT_FALSE(Button().IsInteractable()) << "not while the panel deals the new cards";
    // Longer than the new deal takes; the button accepts input again once the cards are there.
    StepSeconds(0.5f);
    EXPECT_TRUE(Button().IsInteractable());
    EXPECT_NE(Offer(), first);
    EXPECT_EQ(Left(), "Left: 4");

    // Paid by video: presses while it plays start nothing more, and a failed one takes nothing.
    const std::vector<std::string> second = Offer();
    // Two presses leave a single placement on record, because the button is not actionable until
    // the video has ended.
    Press();
    Press();
    EXPECT_EQ(videos.shown, (std::vector<std::string>{"upgrades_reroll"}));
    EXPECT_FALSE(Button().IsActionable());
    videos.Finish(false);
    EXPECT_TRUE(Button().IsActionable());
    EXPECT_EQ(rerolls.RvRerollsRemaining(), 4);
    // Waits as long as a successful reroll would need, so the unchanged offer is not merely a late
    // one.
    StepSeconds(0.5f);
    EXPECT_EQ(Offer(), second);

    Press();
    // A finished video takes one from the counter, 4 to 3, and deals new cards.
    videos.Finish(true);
    StepSeconds(0.5f);
    EXPECT_EQ(rerolls.RvRerollsRemaining(), 3);
    EXPECT_NE(Offer(), second);
    EXPECT_EQ(Left(), "Left: 3");

    // Choosing a card hides the button at once.
    Click(0);
    EXPECT_FALSE(views->reroll.IsButtonShown());
}

TEST_F(UIUpgradesRerollTest, TheButtonShowsOnlyWhenAllowedAndPayable) {
    // Marked before Initialize, so the run starts without a free reroll. With no token held and no
    // video ready, nothing can pay and the button stays away.
    player.MarkFreeRerollUsed();
    rerolls.Initialize();
    videos.ready = false;
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    EXPECT_FALSE(views->reroll.IsButtonShown()) << "no free reroll, no token, no video";
    videos.ready = true;
    // The fake just holds the flag, so the test raises the event that makes the button look again.
    videos.OnRewardedStatusChanged();
    ASSERT_TRUE(views->reroll.IsButtonShown());
    EXPECT_TRUE(Shown("AdIcon"));
    meta.AddAmount("skip_it", 1);
    // With a token held and a video ready as well, the token is what the button shows as its
    // price.
    skipIt.OnAmountChanged();
    EXPECT_TRUE(Shown("SkipItIcon"));
    EXPECT_FALSE(Shown("AdIcon"));

    // The first stage of a mode offers no reroll, except in an endless run.
    views->panel.Close();
    // The panel was closed first, so the offer below opens anew and the button judges the stage
    // again.
    driver.stages.SetSelectedStageIndex(0);
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    EXPECT_TRUE(views->reroll.IsRerollHiddenForStage());
    EXPECT_FALSE(views->reroll.IsButtonShown());
    // The stage is still the first one; the endless state alone lifts the restriction.
    endless.running = true;
    EXPECT_FALSE(views->reroll.IsRerollHiddenForStage());
}

// No card is played on this board; the hand alone is dealt.
class NoCards final : public BuildingFactory {
  public:
    // Empty services are enough, since neither creation method is expected to run; both throw, so
    // a test that did place a building would fail at once.
    NoCards() : BuildingFactory(BuildingFactoryServices{}) {}

  protected:
    BaseBuilding& CreateTowerBuilding(const BaseBuildingData&, std::unique_ptr<BuildingRuntime>) override {
        throw std::logic_error("no card is played here");
    }
    BaseBuilding& CreateAbilityCastBuilding(const BaseBuildingData&,
                                            std::unique_ptr<BuildingRuntime>) override {
        throw std::logic_error("no card is played here");
    }
};

// The reroll-all button beside the level-up one, over the same counters, with an opening hand to deal.
class UIRerollAllCardsTest : public UIUpgradesRerollTest {
  protected:
    UIRerollAllCardsTest() {
        // The opening cards come from a second upgrades world that knows the placement system, so
        // a pick there lands in the hand. The panel's own world has no placement and keeps dealing
        // offers as before.
        opening.Unlock({"barracks", "archers", "mages", "forge"});
        opening.system->Initialize();
        button = &BuildRerollAllCardsButton(AddRectChild(Canvas(), "RerollAllSlot").GetNode(), theme);
        button->InjectBase(videos, rerolls, analytics, skipIt, economy);
        button->Inject(rerollAll, *opening.system);
    }

    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    NoCards factory;
    BuildingDataCollection buildingCards;
    // Built from the grid, repository, factory, hand and card collection above it, and used in
    // turn by the two members below. Reordering them would hand over objects that are not
    // constructed yet.
    BuildingPlacementSystem placement{grid, repository, factory, hand, buildingCards, nullptr, nullptr};
    test::UpgradesWorld opening{PanelCards(), UpgradeRunObjects{.placement = &placement}};
    RerollAllCardsSystem rerollAll{driver.stages, *driver.waves, placement, repository, nullptr};
    UIRerollAllCards* button = nullptr;
};

TEST_F(UIRerollAllCardsTest, TheOfferIsNeverMadeSoTheButtonStaysHiddenThoughAPressWouldDealTheHandAnew) {
    rerolls.Initialize();
    Step();
    // A reroll could be paid for, so the hidden button is due to the reroll-all system reporting
    // itself unavailable.
    ASSERT_GT(rerolls.FreeRerollsRemaining(), 0);
    EXPECT_FALSE(rerollAll.IsAvailable());
    EXPECT_FALSE(button->IsButtonShown());
    // Raising the event makes the button ask again, and the answer is unchanged.
    rerollAll.OnAvailabilityChanged();
    EXPECT_FALSE(button->IsButtonShown());

    // Both picks go through the opening world and wait in the hand as two pending buildings.
    opening.Pick("barracks");
    opening.Pick("archers");
    ASSERT_EQ(hand.PendingBuildingsCount(), 2);
    // Calls the handler of the hidden button, which no player could reach. The free reroll pays,
    // so no video is started, and the hand is cleared and dealt three cards.
    button->RerollButton().GetButton().onClick();
    Step();
    EXPECT_EQ(rerolls.FreeRerollsRemaining(), 0);
    EXPECT_TRUE(videos.shown.empty());
    EXPECT_EQ(hand.PendingBuildingsCount(), 3) << "the two held make way for three";
}

}  // namespace
}  // namespace quorvane::testing
