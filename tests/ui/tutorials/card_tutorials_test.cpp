// The menu tutorials of the upgrade track and the card screens: the top-up that picks the card closest
// to its level-up, the scroll that brings a card into view, the upgrade track's tutorial from the home tab
// to the purchase and its skip, and a card tutorial that finds nothing to point at letting the queue go.

#include "defs/items/price_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_kit_companions.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_player_upgrade_element.h"
#include "ui/player/ui_player_upgrade_message.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/progression_ui_fixture.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/tutorials/menu_tutorial_top_up.h"
#include "ui/tutorials/scroll_position_reset.h"
#include "ui/tutorials/tutorial_tap_fixture.h"
#include "ui/tutorials/ui_hero_cards_tutorial.h"
#include "ui/tutorials/ui_player_upgrade_menu_tutorial.h"
#include "ui/tutorials/ui_tutorial_description.h"
#include "ui/tutorials/ui_unit_card_upgrade_menu_tutorial.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvane::testing {
namespace {

// A collection as the top-up reads it: each card's level-up price.
struct FakeCard {
    Price price;
};
struct FakeCollection {
    Price GetLevelUpPriceList(const FakeCard& card) const { return card.price; }
};

class CardTutorials : public UIProgressionTest, protected TutorialTapFixture {
  protected:
    void SetUp() override {
        UIProgressionTest::SetUp();
        AddTutorialTap(Canvas());
    }
    PriceData Coins(int amount) { return PriceData(content.Item("item.coins"), amount); }
    PriceData Gems(int amount) { return PriceData(content.Item("item.gems"), amount); }
    kit::ButtonParts Button(Node& parent, const char* name, glm::vec2 at) {
        kit::ButtonParts parts = kit::AddButton(parent, name, theme, Ramp::Green, {200, 100}, name);
        parts.rect.Place({0, 0}, at, {200, 100});
        parts.rect.GetNode().AddComponent<UIButtonClick>(parts.button);
        return parts;
    }
    // A tutorial view with its dimmer and its skip button, inactive.
    Node& TutorialNode(const char* name) {
        Node& node = AddRectChild(Canvas(), name).Stretch().GetNode();
        dimmer = &AddRectChild(node, "Background").Stretch().GetNode().AddComponent<Image>();
        kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {200, 90}, "Skip");
        skip.rect.Place({1, 0}, {-150, 250}, {200, 90});
        skip.rect.SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
        skipClick = &skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
        return node;
    }

    Image* dimmer = nullptr;
    UIButtonClick* skipClick = nullptr;
};

TEST_F(CardTutorials, TheTopUpGivesTheCardClosestToItsLevelUpExactlyWhatItLacks) {
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 0);
    const FakeCollection collection;
    // Short of 50 coins and 5 gems (55); short of 40 coins (40); a card that no longer levels asks nothing
    // and is no candidate; a tie with the second comes after it.
    FakeCard first{{Coins(150), Gems(5)}}, second{{Coins(140)}}, maxed{{}}, tie{{Coins(140)}};
    const std::vector<FakeCard*> candidates = {&first, &maxed, &second, &tie};
    TopUpClosestLevelUp(inventory, collection, candidates, /*anyAffordable=*/true);
    EXPECT_EQ(Held("item.coins"), 100);  // something can be levelled already: nothing is given
    TopUpClosestLevelUp(inventory, collection, candidates, false);
    EXPECT_EQ(Held("item.coins"), 140);
    EXPECT_EQ(Held("item.gems"), 0);

    // No candidate at all, or only cards that no longer level: nothing to choose and nothing given.
    TopUpClosestLevelUp(inventory, collection, std::vector<FakeCard*>{}, false);
    TopUpClosestLevelUp(inventory, collection, std::vector<FakeCard*>{&maxed, nullptr}, false);
    EXPECT_EQ(Held("item.coins"), 140);
    EXPECT_EQ(SmallestShortfall(inventory, {Price{}, Price{}}), std::nullopt);
    EXPECT_EQ(Shortfall(inventory, {Coins(200), Gems(3), PriceData(nullptr, 9)}), 63);
}

TEST_F(CardTutorials, AFoundCardIsScrolledToTheMiddleOfTheViewWithinTheListsEnds) {
    struct Case {
        float y, viewport, content;
        std::optional<float> position;
    };
    const Case cases[] = {
        {-100, 1000, 3000, 1.0f},          // in the first half screen: the top
        {-500, 1000, 3000, 1.0f},          // at the middle already
        {-1500, 1000, 3000, 0.5f},         // half-way down
        {-2900, 1000, 3000, 0.0f},         // near the end: the bottom, not past it
        {-5000, 1000, 3000, 0.0f},         // beyond the content
        {-400, 1000, 1000, std::nullopt},  // the list fits its view: no scrolling
        {-400, 1000, 800, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> position =
            UIUnitCardUpgradeMenuTutorial::ScrollPositionFor(c.y, c.viewport, c.content);
        ASSERT_EQ(position.has_value(), c.position.has_value()) << c.y << " in " << c.content;
        if (position) {
            EXPECT_NEAR(*position, *c.position, 1e-5f) << c.y << " in " << c.content;
        }
    }
}

class PlayerUpgradeTutorial : public CardTutorials {
  protected:
    void SetUp() override {
        CardTutorials::SetUp();
        level.LoadData(0, 0);
        upgrades.LoadData(0);
        upgrades.Initialize();
        home = &AddRectChild(Canvas(), "HomePage").Stretch().GetNode();
        home->SetActive(false);
        homeTab = &Button(Canvas(), "HomeTab", {100, 100}).rect;
        upgradesButton = &BuildPlayerUpgradesButton(
            *home, theme, upgrades,
            BuildPlayerUpgradesPanel(Canvas(), theme,
                                     {*progression.track, upgrades, level,
                                      [](const std::string& guid) { return "What " + guid + " gives"; }}));
        upgradesButton->Place({0, 1}, {120, -400}, {150, 150});
        panel = Canvas().GetComponentInChildren<UIPlayerUpgradesPanel>();
        homeTab->GetNode()
            .GetComponent<UIButtonClick>()
            ->OnClick()
            .Connect([this] { home->SetActive(true); })
            .Release();
        Node& node = TutorialNode("UIPlayerUpgradeMenuTutorial");
        dimmer->GetNode().GetComponent<RectTransform>()->SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER - 100);
        message = panel->GetNode().GetComponentInChildren<UIPlayerUpgradeMessage>();
        Node& buy = *message->GetNode().Find("UpgradeButton");
        tutorial = &node.AddComponent<UIPlayerUpgradeMenuTutorial>(
            "feature.player_upgrades", skipClick,
            UIPlayerUpgradeMenuTutorial::Parts{
                *home, *homeTab, *homeTab->GetNode().GetComponent<UIButtonClick>(), *upgradesButton, *panel,
                *panel->GetNode().Find("Frame/Body/Viewport")->GetComponent<ScrollView>(), *message,
                *message->GetNode().GetComponent<UICloseOnOutsideClick>(),
                *buy.GetComponent<UIButtonClick>()},
            UIPlayerUpgradeMenuTutorial::Systems{upgrades, inventory});
        tutorial->Inject(tutorials, *holder);
        node.SetActive(false);
        tutorials.AddPendingTutorial("feature.player_upgrades");
    }
    Node& StepButton(int index) const {
        return *panel->Elements()[static_cast<std::size_t>(index)]->GetNode().Find("MessageButton");
    }

    Node* home = nullptr;
    RectTransform* homeTab = nullptr;
    RectTransform* upgradesButton = nullptr;
    UIPlayerUpgradesPanel* panel = nullptr;
    UIPlayerUpgradeMessage* message = nullptr;
    UIPlayerUpgradeMenuTutorial* tutorial = nullptr;
};

// The track's first step asks 100 coins.
TEST_F(PlayerUpgradeTutorial, FromTheHomeTabToThePurchaseOfTheNextStepWhosePriceItGaveExactly) {
    inventory.SetAmount("item.coins", 30);
    int completions = 0;
    tutorial->StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(Held("item.coins"), 100);
    EXPECT_EQ(tap->Target(), homeTab);
    TapNode(homeTab->GetNode());
    EXPECT_EQ(tap->Target(), upgradesButton);
    TapNode(upgradesButton->GetNode());
    Step(2);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(tap->Target(), StepButton(0).GetComponent<RectTransform>());
    TapNode(StepButton(0));
    Node& buy = *message->GetNode().Find("UpgradeButton");
    EXPECT_EQ(tap->Target(), message->GetNode().GetComponent<RectTransform>());  // lifted with its button
    TapNode(buy);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 1);  // the purchase went through the message as ever
    EXPECT_EQ(Held("item.coins"), 0);
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(tap->Target());
}

TEST_F(PlayerUpgradeTutorial, WithEnoughAlreadyNothingIsGivenAndASkipPutsTheTrackBackAsItWas) {
    inventory.SetAmount("item.coins", 500);
    int completions = 0;
    tutorial->StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(Held("item.coins"), 500);
    home->SetActive(true);
    panel->OpenPopup();
    Step(2);
    TapNode(StepButton(0));
    ScrollView& scroll = *panel->GetNode().Find("Frame/Body/Viewport")->GetComponent<ScrollView>();
    EXPECT_TRUE(scroll.IsEnabled());
    EXPECT_FALSE(message->GetNode().GetComponent<UICloseOnOutsideClick>()->IsEnabled());
    StepSeconds(UIBaseMenuTutorial::SKIP_DELAY + 0.5f);
    ASSERT_TRUE(skipClick->GetNode().IsActiveSelf());
    TapNode(skipClick->GetNode());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(message->GetNode().IsActiveSelf());  // the message goes with the skip
    EXPECT_TRUE(message->GetNode().GetComponent<UICloseOnOutsideClick>()->IsEnabled());
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 0);
}

TEST_F(PlayerUpgradeTutorial, ABoughtOutTrackHasNothingToPointAtAndTheTutorialLetsTheQueueGo) {
    upgrades.LoadData(3);
    upgrades.Initialize();
    home->SetActive(true);
    panel->OpenPopup();
    Step(2);
    int completions = 0;
    tutorial->StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tutorial->GetNode().IsActiveSelf());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(tap->Target());
}

// The hero cards tutorial over a hero list with no unlocked hero: nothing to point at, so it ends at once
// and the queue's event completes; the tutorial does not wait in the list.
TEST_F(CardTutorials, AHeroCardsTutorialWithNoUnlockedHeroEndsAndReleasesTheQueue) {
    Node& page = AddRectChild(Canvas(), "HeroesView").Stretch().GetNode();
    Node& list = AddRectChild(page, "Grid").Stretch().GetNode();
    AddRectChild(list, "NotAHeroTile");
    Node& node = TutorialNode("UIHeroCardsTutorial");
    UIHeroCardsTutorial::CohortTargets targets;
    targets.targetPage = &page;
    targets.collectibleRootContainer = &list;
    auto& heroCards = node.AddComponent<UIHeroCardsTutorial>("feature.hero_cards_tutorial", skipClick,
                                                             targets, std::nullopt, *dimmer, nullptr);
    heroCards.Inject(tutorials, *holder);
    node.SetActive(false);
    tutorials.AddPendingTutorial("feature.hero_cards_tutorial");
    int completions = 0;
    heroCards.StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(tap->Target());
}

TEST_F(CardTutorials, TheDescriptionClosesAtItsButtonOnceAndTheScrollResetGoesBackToTheTopWhenShown) {
    Node& box = AddRectChild(Canvas(), "UITutorialDescription").Stretch().GetNode();
    kit::ButtonParts ok = Button(box, "OkButton", {400, 400});
    auto& description =
        box.AddComponent<UITutorialDescription>(*ok.rect.GetNode().GetComponent<UIButtonClick>());
    box.SetActive(false);
    int closed = 0;
    description.Show([&closed] { ++closed; });
    EXPECT_TRUE(box.IsActiveSelf());
    TapNode(ok.rect.GetNode());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box.IsActiveSelf());
    box.SetActive(true);  // shown by other means, the button no longer calls back
    TapNode(ok.rect.GetNode());
    EXPECT_EQ(closed, 1);

    RectTransform& view = AddRectChild(Canvas(), "View").Place({0, 0}, {0, 0}, {400, 400});
    RectTransform& list = AddRectChild(view.GetNode(), "Content").Place({0, 1}, {0, 0}, {400, 2000});
    list.SetPivot({0, 1});
    auto& scroll = view.GetNode().AddComponent<ScrollView>();
    scroll.SetContent(&list);
    view.GetNode().AddComponent<ScrollPositionReset>(scroll);
    Step();
    scroll.SetNormalizedPosition({0, 0.25f});
    view.GetNode().SetActive(false);
    view.GetNode().SetActive(true);
    Step();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace quorvane::testing
