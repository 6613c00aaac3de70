/*
 * Exercises the cards page with its hero grid, its slots and the two tabs. Placing a hero works
 * from either end, hero first or slot first, and both ways share one selection state in the heroes
 * system, which the grid, the slot marks and the title follow. The fixture adds what the page
 * needs around it: an info popup reached through the project holder, and analytics that record
 * their calls. Tests on the page set up heroes and call Start before Page, and the helpers for
 * tiles and marks read the page that Page has built.
 */
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/cards/card_screens_world.h"
#include "ui/heroes/hero_locked_info_description_builder.h"
#include "ui/heroes/hero_views.h"
#include "ui/heroes/ui_hero_inventory_element.h"
#include "ui/heroes/ui_hero_inventory_view.h"
#include "ui/heroes/ui_hero_panel.h"
#include "ui/heroes/ui_hero_slot.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

class HeroScreens : public CardScreensTest {
  protected:
    HeroScreens() {
        PopupFrameParts frame = AddPopupFrame(Canvas(), "UIInfoPopup", theme, {800, 600}, "");
        Text& description = kit::AddText(frame.body.GetNode(), "Description", theme, "", TextRole::Sentence);
        info =
            &frame.root.AddComponent<UIInfoPopup>(frame.close, &frame.background, frame.title, description);
        // Only the info popup is set, since that is the part a tap on a locked hero uses.
        UIProjectHolder::Parts parts;
        parts.infoPopup = info;
        holder = &Canvas().AddChild("Holder").AddComponent<UIProjectHolder>(parts);
    }
    // The cards page, built hidden and then shown, as the tab bar shows it.
    CardsPageParts& Page() {
        Node& page = AddRectChild(Canvas(), "CardsPage").Stretch().GetNode();
        page.SetActive(false);
        _page.emplace(BuildCardsPage(page, Systems(), inventory, *holder, &vantor));
        page.SetActive(true);
        return *_page;
    }
    // One entry per slot, in slot order. Like ShownTiles and Tile it reads _page, so Page must
    // have been called.
    std::vector<bool> SelectMarks() {
        std::vector<bool> marks;
        for (const UIHeroSlot* slot : _page->slots.HeroSlots())
            marks.push_back(slot->GetNode().Find("SelectMark")->IsActiveSelf());
        return marks;
    }
    // substr(5) drops the guid's five-character prefix and leaves the short name that Hero takes.
    // The order is the dictionary's and not the grid's, so the tests compare either a single tile
    // or the count.
    std::vector<std::string> ShownTiles() {
        std::vector<std::string> shown;
        for (const auto& [hero, element] : _page->heroes.ElementDictionary)
            if (element->GetNode().IsActiveSelf())
                shown.push_back(hero->Data().Guid().substr(5));
        return shown;
    }
    // Slots are counted from 0: slot 1 with "Pending/ChooseButton" looks under UIHeroSlot1.
    UIButtonClick& SlotButton(int slot, const std::string& path) {
        return *Canvas()
                    .Find(fmt::format("CardsPage/HeroesView/SlotPanel/Slots/UIHeroSlot{}/{}", slot, path))
                    ->GetComponent<UIButtonClick>();
    }
    // Tiles are keyed by the hero's address, and at throws if the hero has no tile.
    UIBaseCollectibleInventoryElement<HeroItem, HeroItemData>& Tile(const std::string& name) {
        return *_page->heroes.ElementDictionary.at(&Hero(name));
    }

    // A finger's tap on the middle of the node, laid out as it is drawn.
    void TapNode(Node& node) {
        // The centre is worked out from the laid-out rectangle, so the layout is rebuilt first; an
        // old rectangle would send the tap to the wrong place.
        RebuildLayout(node);
        const RectTransform& rect = *node.GetComponent<RectTransform>();
        Tap(rect.LocalToCanvas(rect.LocalRect().Center()));
        Step();
    }
    // Reads only the node's own switch: a node that is on inside a hidden view still counts as
    // shown here.
    bool Shown(const std::string& path) { return Canvas().Find("CardsPage/" + path)->IsActiveSelf(); }

    UIInfoPopup* info = nullptr;
    UIProjectHolder* holder = nullptr;
    RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    FakeLevel level;
    FakeStages stages;
    FakeEndless endless;
    // Built from the recorder, tracker and fakes above, so it has to be declared after them.
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};

  private:
    std::optional<CardsPageParts> _page;
};

TEST_F(HeroScreens, TheGridIsSortedByRarityThenByName) {
    Start();
    CardsPageParts& page = Page();
    // Pairs each hero with its sibling index and sorts by that, because the place on screen comes
    // from the node order and not from the dictionary.
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [hero, element] : page.heroes.ElementDictionary)
        order.emplace_back(element->GetNode().SiblingIndex(), hero->Data().Guid());
    std::sort(order.begin(), order.end());
    std::vector<std::string> guids;
    for (const auto& [index, guid] : order)
        guids.push_back(guid.substr(5));
    // "c" comes after "max" because rarity is compared before the name.
    EXPECT_THAT(guids, ElementsAre("a", "b", "d", "e", "f", "g", "h", "max", "c", "ranger"));
}

TEST_F(HeroScreens, AHeroPickedFirstIsOfferedTheNextFreeSlotOrEverySlotWhenAllAreTaken) {
    Hero("c").SetIsUnlocked(true);
    Hero("d").SetIsUnlocked(true);
    heroes.LoadActiveHeroes({&Hero("a"), &Hero("b")});
    Start();
    Page();
    heroes.SelectSlotForHero(Hero("c"));
    // Heroes a and b hold slots 0 and 1, so only slot 2 is offered.
    EXPECT_EQ(SelectMarks(), (std::vector<bool>{false, false, true}));
    // While it waits the grid shows only that hero, and a tap on its tile does nothing.
    EXPECT_THAT(ShownTiles(), ElementsAre("c"));
    Click(Tile("c").Parts().buttonClick);
    EXPECT_EQ(heroes.SelectedHero(), &Hero("c"));

    Click(SlotButton(2, "Selecting/PlaceButton"));
    // Placing the hero ends the selection: c joins as the third, the marks go and the grid shows
    // all heroes again.
    EXPECT_EQ(test::HeroWorld::Guids(heroes.ActiveHeroes()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SelectMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ShownTiles().size(), heroes.Items().size());

    heroes.SelectSlotForHero(Hero("d"));
    // No slot is free now, so each one is offered as a place to replace its hero.
    EXPECT_EQ(SelectMarks(), (std::vector<bool>{true, true, true}));
    // A tap on a slot's hero places the waiting hero there.
    Click(SlotButton(0, "Hero"));
    // d takes slot 0 from a, while b and c keep their places.
    EXPECT_EQ(test::HeroWorld::Guids(heroes.ActiveHeroes()), (std::vector<std::string>{"d", "b", "c"}));
}

TEST_F(HeroScreens, ASlotPickedFirstOffersTheCandidatesAndLeavingThePageEndsTheSelection) {
    // With a in slot 0, slot 1 is left open for the choice.
    heroes.LoadActiveHeroes({&Hero("a")});
    Start();
    CardsPageParts& page = Page();
    // Slot 2 is past the two unlocked heroes.
    EXPECT_TRUE(Canvas().Find("CardsPage/HeroesView/SlotPanel/Slots/UIHeroSlot2/Locked")->IsActiveSelf());
    Click(SlotButton(1, "Pending/ChooseButton"));
    // Of the two unlocked heroes a is already in a slot, so b is the only candidate.
    EXPECT_THAT(ShownTiles(), ElementsAre("b"));
    // Leaving for the cards tab must cancel the selection, or the grid would still be narrowed to
    // b on the way back.
    page.panel.CardsTab().SetIsOn(true);
    EXPECT_FALSE(heroes.IsSelectingHero());
    page.panel.HeroTab().SetIsOn(true);
    EXPECT_EQ(ShownTiles().size(), heroes.Items().size());

    Click(SlotButton(1, "Pending/ChooseButton"));
    // While a slot waits for a hero, a tap on a tile places that hero in it.
    Click(Tile("b").Parts().buttonClick);
    EXPECT_EQ(test::HeroWorld::Guids(heroes.ActiveHeroes()), (std::vector<std::string>{"a", "b"}));
    // The slot's card must be redrawn for its new hero, and not just the list of active heroes
    // changed.
    EXPECT_EQ(Canvas()
                  .Find("CardsPage/HeroesView/SlotPanel/Slots/UIHeroSlot1/Hero/Card/Title")
                  ->GetComponent<Text>()
                  ->GetText(),
              Hero("b").Data().Title());
}

TEST_F(HeroScreens, ATapOnALockedHeroTellsItsUnlockConditionInsteadOfOpeningIt) {
    Start();
    Page();
    // Hero d has not been unlocked in this test, so its tile leads to the info popup.
    Click(Tile("d").Parts().buttonClick);
    ASSERT_TRUE(info->IsOpen());
    EXPECT_EQ(info->GetNode().Find("Frame/Ribbon/Title")->GetComponent<Text>()->GetText(),
              "Unlock Condition");
    // The tile carries the same condition broken over two lines; the builder's text for the popup
    // keeps it on one.
    EXPECT_EQ(Tile("d").Parts().lockedInfo.GetText(), "Complete\nStage 1");
}

TEST_F(HeroScreens, TheUnlockConditionNamesWhatTheHeroWaitsFor) {
    inventory.AddAmount("item.key", 4);
    // The builder needs only the inventory and the configuration, so neither Start nor Page is
    // called.
    HeroLockedInfoDescriptionBuilder builder(inventory, content.Config());
    EXPECT_EQ(builder.Build(Hero("d")),
              std::make_pair(std::string("Unlock Condition"), std::string("Complete Stage 1")));
    // The count comes from the inventory: 4 keys are held of the 10 that g needs. The other two
    // conditions are a stage and an offer.
    EXPECT_EQ(builder.Build(Hero("g")).second, "4/10 keys");
    EXPECT_EQ(builder.Build(Hero("c")).second, "Purchase Shaman Offer");
}

TEST_F(HeroScreens, AHeroWaitingForAnItemCountsItOnItsTileAsItIsCollected) {
    Start();
    Page();
    EXPECT_EQ(Tile("g").Parts().lockedInfo.GetText(), "0/10");
    // Added while the page is open, so the tile has to follow the inventory by itself: 0/10
    // becomes 3/10.
    inventory.AddAmount("item.key", 3);
    EXPECT_EQ(Tile("g").Parts().lockedInfo.GetText(), "3/10");
}

TEST_F(HeroScreens, AHeroAtItsLastLevelShowsMaxOnItsSlotAndTileWithTheEmptyBar) {
    heroes.LoadActiveHeroes({&Hero("a")});
    Start();
    // The level is set before the page is built, so slot and tile must draw the last level at
    // once, without a level change to prompt them.
    heroes.OverrideLevel(Hero("a"), heroes.GetMaxLevel(Hero("a")));
    Page();
    EXPECT_EQ(Tile("a").Parts().levelValue.GetText(), "Max");
    // The bar has a wording of its own, "max.", apart from the "Max" of the level label.
    EXPECT_EQ(Tile("a").Parts().amount->ShownText(), "max.");
    Node* slot = Canvas().Find("CardsPage/HeroesView/SlotPanel/Slots/UIHeroSlot0/Hero");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Find("Card/Title")->GetComponent<Text>()->GetText(), "A");
    EXPECT_EQ(slot->Find("Unlocked/Level/Text")->GetComponent<Text>()->GetText(), "Max");
}

TEST_F(HeroScreens, TheTabsShowOnePageEachMarkTheOtherAndTheHeroesComeBackWhenThePanelReopens) {
    Start();
    CardsPageParts& page = Page();
    EXPECT_TRUE(Shown("HeroesView"));
    EXPECT_FALSE(Shown("UnitCardsView"));
    // Off marks the tab that is not chosen, so exactly one of the two is on at a time.
    EXPECT_FALSE(Shown("Tabs/Heroes/Off"));
    EXPECT_TRUE(Shown("Tabs/Cards/Off"));

    // Goes through a tap at the tab's position and not SetIsOn, so the tab's layout and touch
    // handling are covered too.
    TapNode(page.panel.CardsTab().GetNode());
    EXPECT_TRUE(Shown("UnitCardsView"));
    EXPECT_FALSE(Shown("HeroesView"));
    EXPECT_TRUE(Shown("Tabs/Heroes/Off"));
    EXPECT_FALSE(Shown("Tabs/Cards/Off"));
    ASSERT_FALSE(sdk.calls.empty());
    EXPECT_EQ(sdk.Last()["name"], "cards");
    EXPECT_EQ(sdk.Last()["type"], "menu_button");
    EXPECT_EQ(sdk.Last()["location"], "main_menu");
    // The count is kept so that going back to the heroes tab can be shown to add no report.
    const std::size_t reports = sdk.calls.size();
    TapNode(page.panel.HeroTab().GetNode());
    EXPECT_TRUE(Shown("HeroesView"));
    EXPECT_EQ(sdk.calls.size(), reports) << "only the cards tab is reported";

    TapNode(page.panel.CardsTab().GetNode());
    // The page is hidden with the cards tab chosen; on reopening, the views, the tab's own state
    // and the Off marks must all be back on heroes.
    Canvas().Find("CardsPage")->SetActive(false);
    Canvas().Find("CardsPage")->SetActive(true);
    EXPECT_TRUE(Shown("HeroesView"));
    EXPECT_FALSE(Shown("UnitCardsView"));
    EXPECT_TRUE(page.panel.HeroTab().IsOn());
    EXPECT_FALSE(Shown("Tabs/Heroes/Off"));
    EXPECT_TRUE(Shown("Tabs/Cards/Off"));
}

TEST_F(HeroScreens, WhileAHeroWaitsForASlotTheSelectionTitleTakesTheTabsPlace) {
    Hero("c").SetIsUnlocked(true);
    heroes.LoadActiveHeroes({&Hero("a")});
    Start();
    Page();
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_FALSE(Shown("SelectionTitle"));
    // The swap follows the selection state in the heroes system: starting a selection hides the
    // tabs, and cancelling it brings them back with no press on the page.
    heroes.SelectSlotForHero(Hero("c"));
    EXPECT_FALSE(Shown("Tabs"));
    EXPECT_TRUE(Shown("SelectionTitle"));
    heroes.CancelSelecting();
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_FALSE(Shown("SelectionTitle"));
}

}  // namespace
}  // namespace quorvane::testing
