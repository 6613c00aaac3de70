/*
 * Drives the whole application without a window, from its start-up to the menu, and checks the
 * menu by tapping nodes and reading back their texts. Open must come first, since it builds the
 * application and fills the inventory; Start then steps frames until the menu shows. A test that
 * needs progress in place when the menu is built makes that change between the two calls. Frames
 * advance only when a test steps them, and systems resolved from the project are used both to set
 * up state and to confirm what a tap did.
 */
#include "app/application.h"
#include "app/options.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "core/notifications/notification_service.h"
#include "core/review/app_review_system.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/inventory_item_data.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_save.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/talents/talent_collection_system.h"
#include "ui/menu/ui_home_panel.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/ui_base_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <filesystem>

namespace quorvane {
namespace {

// The real game opened on the menu, headless, with a profile that holds some coins and gems. The
// project's overlays (the reward overlay, the advertisement) are not the scene's, so they are tapped
// by their place on the 540x960 window.
class MenuSceneTest : public ::testing::Test {
  protected:
    // Window coordinates, with x at 270 as the middle of the 540 wide window. A change to the
    // layout of either overlay has to be followed here, because these taps find no node by name.
    static constexpr glm::vec2 kClaim{270, 660};     // the reward overlays' Claim
    static constexpr glm::vec2 kAdReward{270, 525};  // the advertisement's Reward

    MenuSceneTest() {
        // Clears what an earlier run with the same process id may have left, so each test begins
        // with a new profile. The path is declared last in the class but is already set when this
        // body runs.
        std::filesystem::remove_all(_data);
        setup.options.headless = true;
        // The fixed seed, together with the fixed clock below, keeps draws and countdowns the same
        // from run to run.
        setup.options.seed = 7;
        setup.options.scene = "MenuScene";
        setup.options.dataDir = _data.string();
        setup.contentFolder = QUORVANE_TEST_CONTENT;
        setup.clock = ParseDeviceTime("2026-03-01T12:00:00+01:00");
    }
    ~MenuSceneTest() override { std::filesystem::remove_all(_data); }

    // Before the first frame: the start-up has run, the menu is not built yet.
    void Open(int coins = 1000, int gems = 100) {
        // The project's systems can be resolved as soon as the application is built. The inventory
        // is loaded before the first Step, so the menu is later built from these amounts.
        app = std::make_unique<Application>(setup);
        InventorySave save;
        save.Items.emplace("item.coins", InventoryItemSave{"item.coins", coins});
        save.Items.emplace("item.gems", InventoryItemSave{"item.gems", gems});
        Resolve<InventorySystem>().Load(Resolve<InventoryCollection>(), save);
    }
    // Until the menu state's own load has finished behind the curtain, and the menu has started.
    void Start() {
        const SceneController& scenes = Resolve<SceneController>();
        // Both conditions are needed: the load must be over and the menu's own button visible. The
        // limit of 600 frames, ten seconds at 60 a second, turns a menu that never comes into a
        // failure instead of a hang.
        for (int frame = 0; frame < 600 && (scenes.IsLoading() || !Find("SettingsButton")); ++frame)
            app->Step();
        // A failed ASSERT leaves only this helper, not the test that called it. The same goes for
        // the checks in Tap.
        ASSERT_TRUE(Find("SettingsButton")) << "the menu never showed";
        // Thirty more frames, for the work that the menu puts off until after its start.
        Wait(0.5);
    }

    // Looks in the project's container, which outlives a change of scene, so a system can be read
    // right after Open and still be read once the battle has replaced the menu. It needs the
    // application that Open creates.
    template <class T>
    T& Resolve() {
        return app->Project().Resolve<T>();
    }
    // Finds only what is visible, by the tail of its path, so an empty result can mean hidden as
    // well as absent. Pictures are not listed; tests that need one walk the scene's nodes instead.
    std::optional<VisibleNode> Find(std::string_view name) const { return app->FindNode(name); }
    std::string Text(std::string_view name) const {
        const auto node = Find(name);
        // A marker rather than an empty string, so that a hidden node cannot pass for a visible
        // one with no text.
        return node ? node->text : "<hidden>";
    }
    void Wait(double seconds) {
        // Counts frames at 60 a second and drops the fraction: 0.25 gives 15 steps, and anything
        // under a sixtieth of a second gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            app->Step();
    }
    void TapAt(glm::vec2 at) {
        // Press and release are delivered in separate frames, so the widgets see the pointer go
        // down before it comes up. The short wait afterwards lets the answer to the tap appear.
        app->GetPlatform().DeliverPointer({0, PointerPhase::Down, at});
        app->Step();
        app->GetPlatform().DeliverPointer({0, PointerPhase::Up, at});
        app->Step();
        Wait(0.1);
    }
    void Tap(std::string_view name) {
        const auto node = Find(name);
        ASSERT_TRUE(node) << name << " is not on screen";
        ASSERT_TRUE(node->tappable) << name << " cannot be tapped";
        // The rect holds x, y, width and height, so half the size is added to reach the centre:
        // {100, 200, 80, 40} is tapped at (140, 220).
        TapAt({node->rect.x + node->rect.z / 2, node->rect.y + node->rect.w / 2});
    }
    // The item is dereferenced unchecked, so the guid must be one that the inventory knows.
    int Held(const char* guid) { return Resolve<InventorySystem>().GetItem(guid)->Amount(); }

    ApplicationSetup setup;
    std::unique_ptr<Application> app;

  private:
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process reuse the path, hence the clearing before and after each of them.
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("quorvane-menu-" + std::to_string(getpid()));
};

TEST_F(MenuSceneTest, TheHeaderShowsAndFollowsTheHeldItemsAndEnergy) {
    Open(12400, 340);
    Start();
    EXPECT_EQ(Text("Energy/Value"), "30/30");
    EXPECT_EQ(Text("Gems/Value"), "340");
    // 12400 is shortened to 12.4K, while smaller sums are written out, as the 1300 in the purchase
    // test shows.
    EXPECT_EQ(Text("Coins/Value"), "12.4K");
    EXPECT_FALSE(Find("Energy/RecoveryTime")) << "no countdown at the maximum";

    Resolve<InventorySystem>().AddAmount("item.gems", 60);
    // A session costs 5, which takes the energy from 30 to 25. Being below the maximum is what
    // brings up the recovery countdown.
    Resolve<EnergySystem>().SpendBySession();
    Wait(1.2);
    EXPECT_EQ(Text("Gems/Value"), "400");
    EXPECT_EQ(Text("Energy/Value"), "25/30");
    // The countdown has been running for a little over a second, so either of two neighbouring
    // seconds is accepted.
    EXPECT_THAT(Text("Energy/RecoveryTime"), ::testing::MatchesRegex("05:5[89]"));
}

TEST_F(MenuSceneTest, TheHomePageShowsTheSelectedStageAndTabsOfLaterFeaturesAreLocked) {
    Open();
    Start();
    EXPECT_EQ(Text("StageNumber/Text"), "Stage 1");
    EXPECT_EQ(Text("StageTitle/Name"), "Training Grounds");
    EXPECT_EQ(Text("PlayButton/Price"), "x5");
    // No frame is stepped between the change of mode and the checks: the texts must follow within
    // the call itself.
    Resolve<StageSystem>().SetMode(StageModeType::HARD);
    EXPECT_EQ(Text("StageNumber/Text"), "Hard Stage 1");
    EXPECT_EQ(Text("StageTitle/Name"), "Scorched Meadow");
    Resolve<StageSystem>().SetMode(StageModeType::NORMAL);
    for (const char* tab : {"Shop", "Cards", "Gear", "Arena"}) {
        // A tab shows either its Button or its Lock, so both are checked to rule out a tab that
        // shows neither or both.
        EXPECT_FALSE(Find(std::string("UINavigationController/") + tab + "/Button")) << tab;
        EXPECT_TRUE(Find(std::string("UINavigationController/") + tab + "/Lock")) << tab;
    }
    // A locked tab answers with its feature's own requirement.
    Tap("UINavigationController/Cards/Lock");
    EXPECT_EQ(Text("CardsMessage/Text"), "Unlock Heroes");
    Tap("UINavigationController/Shop/Lock");
    EXPECT_EQ(Text("ShopMessage/Text"), "Reach Level 3");
    EXPECT_TRUE(Find("BattlePage/PlayButton")) << "a locked tab keeps the page it was on";

    // A feature that unlocks while the menu is open opens its tab at once.
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.heroes")->SetUnlocked(true);
    Tap("UINavigationController/Cards/Button");
    EXPECT_FALSE(Find("BattlePage/PlayButton"));
    // The Battle tab offers its Button once another page is in front, which confirms that the page
    // really changed.
    EXPECT_TRUE(Find("UINavigationController/Battle/Button"));
}

TEST_F(MenuSceneTest, ThePurchasesByCurrencyForFreeAndByVideoGrantThroughTheRewardPath) {
    Open(1000, 100);
    Start();

    // For free: the gift's rewards show in the overlay; claimed, they are held and the gift cools down.
    Tap("FreeGift/Button");
    // The overlay belongs to the project, so it is claimed by its place in the window.
    TapAt(kClaim);
    Wait(0.5);
    // The gift holds 300 coins and 5 gems: 1000 becomes 1300 and 100 becomes 105.
    EXPECT_EQ(Held("item.coins"), 1300);
    EXPECT_EQ(Held("item.gems"), 105);
    EXPECT_EQ(Text("Coins/Value"), "1300");
    EXPECT_TRUE(Find("FreeGift/Cooldown/Text"));
    EXPECT_FALSE(Find("FreeGift/Button"));

    // By currency: the coins are paid at once, the energy flies to its counter.
    Tap("Energy/Add");
    Tap("Offer0/UIPurchaseButton/Button");
    // The price of 250 is gone right after the tap, 1300 down to 1050, while the energy is read
    // only after its flight.
    EXPECT_EQ(Held("item.coins"), 1050);
    Wait(2.5);
    // Bought energy may pass the maximum: 30 and 5 make 35, shown as 35/30.
    EXPECT_EQ(Resolve<EnergySystem>().EnergyAmount(), 35);
    EXPECT_EQ(Text("Energy/Value"), "35/30");

    // By video: the stand-in advertisement grants when watched to its end. Its Claim carries the video
    // mark of the other rewarded buttons, and the free gift, which plays nothing, none.
    EXPECT_EQ(Text("Offer2/UIPurchaseButton/Left"), "Left: 3");
    Node& menu = *app->ActiveScene().Find("UIMenuScene");
    Node* videoMark =
        menu.Find("Safe/UIPurchaseEnergyPopup/Frame/Body/Offer2/UIPurchaseButton/Button/PriceIcon");
    ASSERT_NE(videoMark, nullptr);
    EXPECT_TRUE(videoMark->IsActiveSelf());
    EXPECT_EQ(videoMark->GetComponent<Image>()->SpriteName(), "icons/gift");
    // Asks for the mark's own switch, not its visibility. The gift is cooling down and its button
    // is hidden, so a check through the hierarchy would be false whatever the mark's state.
    EXPECT_FALSE(menu.Find("Safe/Pages/BattlePage/Gift/FreeGift/Button/PriceIcon")->IsActiveSelf());
    Tap("Offer2/UIPurchaseButton/Button");
    Wait(0.5);
    EXPECT_EQ(Resolve<EnergySystem>().EnergyAmount(), 35)
        << "nothing before the advertisement has been watched";
    TapAt(kAdReward);
    Wait(2.5);
    // The video adds 10 to the 35 and uses up one of the three views, so the label goes from 3 to
    // 2.
    EXPECT_EQ(Resolve<EnergySystem>().EnergyAmount(), 45);
    EXPECT_EQ(Text("Energy/Value"), "45/30");
    EXPECT_EQ(Text("Offer2/UIPurchaseButton/Left"), "Left: 2");
}

TEST_F(MenuSceneTest, PlayWithoutEnergyOpensTheEnergyShopAndWithEnoughEntersTheStage) {
    Open();
    Start();
    // One below the stage's price of 5, so play must be refused. The second half sets exactly 5,
    // the smallest amount that lets the player in.
    Resolve<EnergySystem>().SetAmount(4);
    Tap("PlayButton");
    EXPECT_TRUE(Find("UIPurchaseEnergyPopup/Frame/Ribbon/Title"));
    Tap("UIPurchaseEnergyPopup/Frame/CloseButton");
    Wait(0.5);

    Resolve<EnergySystem>().SetAmount(5);
    Tap("PlayButton");
    // The state changes with the tap, but the scene needs time to load, so its name is checked
    // only after the wait.
    EXPECT_TRUE(Resolve<GameStateMachine>().IsState<GameplayState>());
    Wait(2.0);
    EXPECT_EQ(app->ActiveScene().Name(), "GameplayScene");
    EXPECT_EQ(Resolve<EnergySystem>().EnergyAmount(), 0) << "the run's energy is spent as it starts";
}

TEST_F(MenuSceneTest, TheStageArrowsMoveTheSelectionAndALockedStageRefusesPlay) {
    Open();
    Start();
    EXPECT_FALSE(Find("BackButton")) << "no stage before the first";
    Node& face = *app->ActiveScene().Find("UIMenuScene")->Find("Safe/Pages/BattlePage/PlayButton");
    // A copy, since the same image gets another sprite when the stage is locked. The test compares
    // against it rather than naming a sprite, and expects it back once Stage 1 is selected again.
    const std::string playable = face.GetComponent<Image>()->SpriteName();
    Tap("NextButton");
    EXPECT_EQ(Text("StageNumber/Text"), "Stage 2");
    // The index counts from zero, so Stage 2 has index 1.
    EXPECT_EQ(Resolve<StageSystem>().SelectedStageIndex(), 1);
    EXPECT_NE(face.GetComponent<Image>()->SpriteName(), playable) << "Play greys out on a locked stage";
    Tap("PlayButton");
    EXPECT_EQ(Text("PlayButton/Message/Text"), "Unlocked by clearing Stage 1");
    EXPECT_TRUE(Resolve<GameStateMachine>().IsState<MenuState>());
    // Still the full 30: a refused stage costs no energy.
    EXPECT_EQ(Resolve<EnergySystem>().EnergyAmount(), 30);
    EXPECT_FALSE(Resolve<NotificationService>().IsDisplaying()) << "a refused stage does not try the battle";

    Tap("BackButton");
    EXPECT_EQ(Text("StageNumber/Text"), "Stage 1");
    EXPECT_EQ(face.GetComponent<Image>()->SpriteName(), playable);
}

TEST_F(MenuSceneTest, ThePowerCountsOnTheHomePageAndItsChangeFloatsOverTheMenu) {
    Open();
    Start();
    EXPECT_EQ(Text("BattlePage/UIPowerText/Text"), "1000");
    EXPECT_FALSE(Find("UIPowerChangeFloating/Element/Text"));

    // A talent draw's castle health raises the power while the home page shows.
    TalentCollectionSystem& talents = Resolve<TalentCollectionSystem>();
    // Adds exactly the price of the next draw to what is already held, so the draw can be paid
    // whatever it costs.
    for (const PriceData& line : talents.GetCurrentPrices())
        Resolve<InventorySystem>().AddAmount(line.Item()->Guid(), line.amount);
    talents.Draw();
    const int power = Resolve<PlayerPowerSystem>().CurrentPower();
    // Without a real rise there would be no count and no floating text, and the checks below would
    // say nothing.
    ASSERT_GT(power, 1000);
    // The arrow is a picture, which the visible nodes do not list.
    Node* shown = app->ActiveScene().Find("UIMenuScene")->Find("Safe/Pages/BattlePage/UIPowerText/Arrow");
    ASSERT_NE(shown, nullptr);
    Node& arrow = *shown;
    // The checks follow one animation. At 0.25 seconds the number is still counting, at 1.6 it has
    // arrived and the change floats over the menu, and at 3.1 both the arrow and the floating text
    // are gone.
    Wait(0.25);
    EXPECT_TRUE(arrow.IsActiveInHierarchy());
    EXPECT_NE(Text("UIPowerText/Text"), std::to_string(power)) << "it counts there";
    Wait(1.35);
    EXPECT_EQ(Text("UIPowerText/Text"), std::to_string(power));
    EXPECT_EQ(Text("UIPowerChangeFloating/Element/Text"), std::to_string(power));
    EXPECT_FALSE(Find("UIPowerChangeFloatingB/Element/Text")) << "the other cohort's stays hidden";
    Wait(1.5);
    EXPECT_FALSE(arrow.IsActiveInHierarchy());
    EXPECT_FALSE(Find("UIPowerChangeFloating/Element/Text"));
}

TEST_F(MenuSceneTest, TheShopTabIsLitForTheFreeGiftOnceTheShopIsOpen) {
    Open();
    Start();
    Node* mark = app->ActiveScene().Find("UIMenuScene")->Find("Safe/UINavigationController/Shop/Icon/Badge");
    ASSERT_NE(mark, nullptr);
    Node& badge = *mark;
    // Takes the parents into account: the badge hangs below the tab's Icon, so a hidden icon hides
    // it even if the badge itself is switched on.
    EXPECT_FALSE(badge.IsActiveInHierarchy()) << "a locked tab shows no mark";
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.shop")->SetUnlocked(true);
    Wait(0.1);
    EXPECT_TRUE(badge.IsActiveInHierarchy());
}

// Every mark of the tab bar, whatever lights it, hangs on its tab's icon, which a locked tab hides under
// its padlock: no locked tab ever asks for a tap it would refuse.
TEST_F(MenuSceneTest, EveryTabMarkSitsOnTheIconThatALockedTabHides) {
    Open();
    Start();
    Node* found = app->ActiveScene().Find("UIMenuScene")->Find("Safe/UINavigationController");
    ASSERT_NE(found, nullptr);
    Node& bar = *found;
    // One entry for each badge, under the name of its tab, so a tab with two badges appears twice.
    // A badge outside the icon goes to stray, which names the tab at fault when the check fails.
    std::vector<std::string> marks, stray;
    // A std::function because the lambda calls itself for the children. The tab is passed down
    // unchanged, so that a badge at any depth is compared with the icon of its own tab.
    std::function<void(Node&, Node&)> visit = [&](Node& tab, Node& node) {
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Node& child = node.Child(i);
            if (child.Name() == "Badge") {
                (child.Parent() == tab.Find("Icon") ? marks : stray).push_back(tab.Name());
                // A badge is a leaf for this search; nothing below it is visited.
                continue;
            }
            visit(tab, child);
        }
    };
    // A child of the bar counts as a tab only if it has a Lock. Others can never be locked and are
    // left out.
    for (std::size_t i = 0; i < bar.ChildCount(); ++i)
        if (bar.Child(i).Find("Lock") != nullptr)
            visit(bar.Child(i), bar.Child(i));
    EXPECT_EQ(stray, std::vector<std::string>{});
    // The shop's purchases, the heroes' cards, and the gear's equipment and talents.
    EXPECT_EQ(marks, (std::vector<std::string>{"Shop", "Cards", "Gear", "Gear"}));
    EXPECT_FALSE(bar.Find("Gear/Icon")->IsActiveSelf()) << "a new player's inventory is locked";
}

TEST_F(MenuSceneTest, TheHardModeDarkensTheHomePageAndMarksTheChestsUntilItsTabIsSeen) {
    Open();
    // Unlocked before Start, so that the chests button is part of the menu from the beginning.
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.stage_chests")->SetUnlocked(true);
    Start();
    Node& root = *app->ActiveScene().Find("UIMenuScene");
    Node* dusk = root.Find("Safe/Pages/BattlePage/HardModeBackground");
    Node* mark = root.Find("Safe/Pages/BattlePage/ChestsButton/UIStageChestRewardButton/HardModeAlert");
    ASSERT_NE(dusk, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(dusk->IsActiveSelf());
    EXPECT_FALSE(mark->IsActiveSelf()) << "the hard mode is still locked";

    // From here on no frame is stepped: the mark and the background must answer each change at
    // once.
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.hard_mode")->SetUnlocked(true);
    EXPECT_TRUE(mark->IsActiveSelf());
    Resolve<StageSystem>().SetMode(StageModeType::HARD);
    EXPECT_TRUE(dusk->IsActiveSelf());
    // Seeing the page clears the mark although the hard mode is still selected, so the mark
    // follows the visit and the background follows the mode.
    Resolve<HardModeAlertSystem>().MarkPageVisited();
    EXPECT_FALSE(mark->IsActiveSelf());
    Resolve<StageSystem>().SetMode(StageModeType::NORMAL);
    EXPECT_FALSE(dusk->IsActiveSelf());
}

TEST_F(MenuSceneTest, ThePatrolButtonCountsTheQuickPatrolsLeft) {
    Open();
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.patrol_rewards")->SetUnlocked(true);
    Start();
    const QuickPatrolSystem& quick = Resolve<QuickPatrolSystem>();
    // A count above zero is needed for the label to mean anything. The expected text comes from
    // the system, so the content may change the number of slots.
    ASSERT_GT(quick.AvailableSlotsCount(), 0);
    EXPECT_EQ(Text("UIPatrolRewardsButton/UIQuickPatrolAvailableCount/Count"),
              std::to_string(quick.AvailableSlotsCount()));
}

TEST_F(MenuSceneTest, TheActiveCardsButtonQueuesTheirInformation) {
    Open();
    // Done before Start, so the Cards tab opens with its Button instead of its Lock.
    Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.heroes")->SetUnlocked(true);
    Start();
    Tap("UINavigationController/Cards/Button");
    Tap("Tabs/Cards");
    Tap("DeployedTitle/UIActiveCardInfoButton");
    Wait(0.5);
    EXPECT_EQ(Text("UIActiveCardInfoPopup/Frame/Ribbon/Title"), "Active Cards");
    // Shown on a card that the first hero in a slot brings.
    const HeroItem& hero = *Resolve<HeroSystem>().ActiveHeroes().at(0);
    EXPECT_EQ(Text("UIActiveCardInfoPopup/Frame/Body/UIUnitCardPreviewElement/Title"),
              hero.Data().AttachedUnitCards().at(0)->Title());
    Tap("UIActiveCardInfoPopup/Frame/CloseButton");
    Wait(0.5);
    EXPECT_FALSE(Find("UIActiveCardInfoPopup/Frame/Ribbon/Title"));
}

TEST_F(MenuSceneTest, TheSettingsButtonOpensTheProjectsSettingsPopup) {
    Open();
    Start();
    Tap("SettingsButton");
    // Asked of the project's holder, because this popup is not part of the menu scene.
    EXPECT_TRUE(Resolve<UIProjectHolder>().Settings()->IsOpen());
}

TEST_F(MenuSceneTest, ADueReviewAndAPendingArenaPageApplyOnceTheMenuHasStarted) {
    Open();
    StageSystem& stages = Resolve<StageSystem>();
    // Index 5 makes the review due and also unlocks features and a hero, so several announcements
    // compete for the same queue.
    stages.SetAvailableStageIndex(5);
    ASSERT_TRUE(Resolve<AppReviewSystem>().HasPendingReview());
    MenuState& menu = Resolve<GameStateMachine>().GetState<MenuState>();
    // Must be set before Start, since the menu consumes the page shortly after it has started and
    // puts it back to Default.
    menu.PendingPage = MenuNavigationPage::Arena;
    Start();
    EXPECT_EQ(menu.PendingPage, MenuNavigationPage::Default);
    EXPECT_TRUE(Find("UINavigationController/Battle/Button")) << "the arena page is focused, locked or not";
    EXPECT_FALSE(Find("BattlePage/PlayButton"));
    // The features those stages unlock are announced first, one after another, each tutorial right after
    // its announcement (skipped here); the hero that stage 4 earned waits behind them, and the rating comes
    // last.
    EXPECT_TRUE(Find("UIFeaturesUnlockPopup/Content/Title"));
    EXPECT_FALSE(Find("UIAppReviewPopup/Frame/Body/RateButton"));
    std::vector<std::string> skipped;
    // Each round lasts at least one second of frames, and the loop ends as soon as the hero's
    // popup offers its button. The limit of 120 rounds ends the test if an announcement gets
    // stuck.
    for (int second = 0; second < 120 && !Find("UIHeroUnlockPopup/Frame/Body/ContinueButton"); ++second) {
        EXPECT_FALSE(Find("UIAppReviewPopup/Frame/Body/RateButton"));
        for (const char* skip :
             {"UIStageChestMenuTutorial/SkipButton", "UIEndlessModeMenuTutorial/SkipButton",
              "UIPvpArenaMenuTutorial/SkipButton", "UIDailyRewardsMenuTutorial/SkipButton",
              "UIPatrolRewardsMenuTutorial/SkipButton"})
            if (Find(skip)) {
                Wait(0.6);  // it pops in before it takes a tap
                Tap(skip);
                skipped.push_back(skip);
            }
        Wait(1);
    }
    // Each unlocked feature with a tutorial is guided once.
    EXPECT_EQ(std::set<std::string>(skipped.begin(), skipped.end()).size(), skipped.size());
    // Guards the check above, which would also hold if no tutorial had been skipped at all.
    EXPECT_NE(std::find(skipped.begin(), skipped.end(), std::string("UIEndlessModeMenuTutorial/SkipButton")),
              skipped.end());
    EXPECT_FALSE(Find("UIAppReviewPopup/Frame/Body/RateButton"));
    ASSERT_TRUE(Find("UIHeroUnlockPopup/Frame/Body/ContinueButton"));
    Tap("UIHeroUnlockPopup/Frame/Body/ContinueButton");
    // The rating must come up by itself once the hero's popup is closed; nothing else is tapped in
    // between.
    for (int second = 0; second < 20 && !Find("UIAppReviewPopup/Frame/Body/RateButton"); ++second)
        Wait(1);
    EXPECT_TRUE(Find("UIAppReviewPopup/Frame/Body/RateButton"));
    EXPECT_FALSE(Find("UIFeaturesUnlockPopup/Content/Title"));
}

TEST_F(MenuSceneTest, TheQuestStripKeepsItsTextClearOfTheScrollAndTheReward) {
    Open();
    PlayerLevelSystem& level = Resolve<PlayerLevelSystem>();
    // Levels up through the system before the menu exists, so that the quest strip is there when
    // the menu is built. One round may not be enough, hence the loop on the index.
    while (level.CurrentLevelIndex() < 1) {  // the chain starts at the second level
        level.AddExperience(1000);
        level.TryLevelUp();
    }
    Start();
    const auto text = Find("Quest/UIMetaQuestProgressItem/Panel/Description");
    ASSERT_TRUE(text) << "the strip shows with its quest";
    const Scene& menu = app->ActiveScene();
    const Node* panel = nullptr;
    // The visible node's name is its path below a root, but not which root, so each one is tried.
    // Cutting the name at its last slash turns ".../Panel/Description" into ".../Panel", the
    // parent of all the parts compared below.
    for (std::size_t i = 0; i < menu.RootCount() && panel == nullptr; ++i)
        panel = menu.Root(i).Find(text->name.substr(0, text->name.rfind('/')));
    ASSERT_NE(panel, nullptr) << text->name;
    // Canvas bounds put every part in the same space, so the edges can be compared directly.
    // Reading left to right, each part must end before the next begins; touching edges pass.
    const auto bounds = [panel](const char* part) {
        return panel->Find(part)->GetComponent<RectTransform>()->CanvasBounds();
    };
    EXPECT_LE(bounds("Scroll").max.x, bounds("Description").min.x) << "the scroll stands left of the text";
    EXPECT_LE(bounds("Description").max.x, bounds("RewardIcon").min.x) << "the text ends before the reward";
    EXPECT_LE(bounds("RewardIcon").max.x, bounds("ClaimButton").min.x) << "the reward stands before Claim";
}

TEST_F(MenuSceneTest, TheStreakQuestRowsKeepTheirRewardInsideAndClearOfTheText) {
    Open();
    Start();
    FeatureUnlockSystem& features = Resolve<FeatureUnlockSystem>();
    // Unlocked while the menu is already open, with the guid taken from the config, so the button
    // has to appear without the menu being rebuilt.
    features.UnlockFeature(
        *features.GetFeatureItem(Resolve<FeatureUnlockConfig>().DailyStreakQuestFeature().Guid()));
    Wait(0.5);
    Tap("UIDailyStreakQuestButton");
    Wait(1);
    const auto text = Find("Quest0/Panel/Description");
    ASSERT_TRUE(text) << "the popup shows the first day's quests";
    const Scene& menu = app->ActiveScene();
    const Node* panel = nullptr;
    for (std::size_t i = 0; i < menu.RootCount() && panel == nullptr; ++i)
        panel = menu.Root(i).Find(text->name.substr(0, text->name.rfind('/')));
    ASSERT_NE(panel, nullptr) << text->name;
    // Only the first reward of the first quest is measured.
    const Node* icon = panel->Find("Rewards")->Child(0).Find("Icon");
    ASSERT_NE(icon, nullptr);
    const Rect row = panel->GetComponent<RectTransform>()->CanvasBounds();
    const Rect shown = icon->GetComponent<RectTransform>()->CanvasBounds();
    // Top and bottom are held within the row, and the last check keeps the text from running under
    // the icon.
    EXPECT_GE(shown.min.y, row.min.y);
    EXPECT_LE(shown.max.y, row.max.y) << "the reward's icon stays inside its row";
    EXPECT_LE(panel->Find("Description")->GetComponent<RectTransform>()->CanvasBounds().max.x, shown.min.x);
}

}  // namespace
}  // namespace quorvane
