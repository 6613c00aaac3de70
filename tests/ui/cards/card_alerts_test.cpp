/*
 * Checks when the badges of the card and hero screens light, go dark or hold an old state. Each
 * test calls Start before it attaches badge components to nodes of the canvas, then compares the
 * badges with the hero, card or inventory data underneath them. They are read through IsShown or
 * their mark nodes, so the tests cover the path from a data change through the alerts to what
 * shows.
 */
#include "engine/scene/node.h"
#include "ui/cards/card_screens_world.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"
#include "ui/kit/card_tile.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class CardAlerts : public CardScreensTest {
  protected:
    // Makes r2, the ranger's unlocked card, affordable, so that its upgrade alert is set.
    void AffordR2() {
        for (const PriceData& line : unitCards.GetLevelUpPriceList(Card("r2")))
            inventory.AddAmount(line.Item()->Guid(), line.amount);
        // A fatal assertion leaves just the function it stands in and returns no value, which is
        // why AffordR2 must return void.
        ASSERT_TRUE(Card("r2").AlertUpgrade());
    }
    template <class T, class... Args>
    T& AddBadge(const char* name, Args&&... args) {
        // The component sits on the holder and gets the child as its mark, so hiding the mark
        // leaves the component's own node active. T's constructor must take the mark first and the
        // passed arguments after it.
        Node& holder = Canvas().AddChild(name);
        Node& mark = holder.AddChild("Mark");
        return holder.AddComponent<T>(mark, std::forward<Args>(args)...);
    }
};

TEST_F(CardAlerts, ADeployedCardCountsOnlyOnceItsHeroStandsInASlot) {
    Hero("ranger").SetIsUnlocked(true);
    heroes.LoadActiveHeroes({&Hero("a"), &Hero("b")});
    Start();
    auto& cards = AddBadge<UIUnitCardCombinedAlert>("Cards", unitCardUpgradeAlerts, unitCardNewAlerts, heroes,
                                                    unitCards);
    auto& page = AddBadge<UIHeroNavigationCombinedAlert>("Page", Alerts(), heroes, unitCards);
    auto& unitCardTab = AddBadge<UINavigationUnitCardAlert>("Tab", unitCardUpgradeAlerts);
    // With the new marks cleared, the upgrade alert is what can light the badges, so the false for
    // cards below comes from r2's hero standing in no slot: a and b are the active ones.
    for (const auto& [guid, card] : unitCards.Items())
        unitCards.ClearIsNew(*card);
    AffordR2();
    EXPECT_TRUE(unitCardTab.IsShown());
    EXPECT_FALSE(cards.IsShown());

    heroes.ActivateSelectedHero(Hero("ranger"), 2);
    // The hero page's badge follows the slots; the card badge waits for a change of the upgrade alerts.
    EXPECT_TRUE(page.IsShown());
    EXPECT_FALSE(cards.IsShown());
    // Spending all of the shards clears the aggregate, and earning them back sets it again.
    const int shards = inventory.GetItem("item.shards")->Amount();
    inventory.RemoveAmount("item.shards", shards);
    ASSERT_FALSE(unitCardUpgradeAlerts.AlertUpgrade());
    EXPECT_FALSE(cards.IsShown());
    inventory.AddAmount("item.shards", shards);
    EXPECT_TRUE(cards.IsShown());
}

TEST_F(CardAlerts, ABadgeHiddenWhileAnAlertChangedShowsTheStateWhenShownAgain) {
    Start();
    auto& tab = AddBadge<UINavigationCombinedAlert>("Tab", Alerts());
    const bool before = tab.IsShown();
    tab.GetNode().SetActive(false);
    // Locked first so that UnlockItem makes a real change, which has to come while the badge's
    // node is inactive.
    Hero("c").SetIsUnlocked(false);
    heroes.UnlockItem("hero.c");  // new, so the hero alert is set
    EXPECT_EQ(tab.IsShown(), before);
    tab.GetNode().SetActive(true);
    EXPECT_TRUE(tab.IsShown());
}

TEST_F(CardAlerts, TheHeroPopupsBadgeFollowsTheNewMarksOfTheHerosCards) {
    Hero("ranger").SetIsUnlocked(true);
    Start();
    Card("t1").SetIsUnlocked(true);
    Card("t1").SetIsNew(true);
    Node& mark = Canvas().AddChild("Mark");
    auto& alert = Canvas().AddComponent<UIHeroUnitCardNewAlert>(&mark, unitCards);
    std::vector<bool> reported;
    Connection changed =
        alert.OnAlertVisibilityChanged.Connect([&](bool visible) { reported.push_back(visible); });
    alert.Init(Hero("ranger"));
    EXPECT_TRUE(mark.IsActiveSelf());
    unitCards.ClearIsNew(Card("t1"));
    EXPECT_FALSE(mark.IsActiveSelf());
    // Exactly two reports: true when Init finds t1 already new, false when its mark is cleared.
    // Neither a repeat nor an opening false is allowed.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    // A hero of none of those cards stops the tracking: marking the card new again changes nothing.
    alert.Init(Hero("a"));
    Card("t1").SetIsNew(true);
    EXPECT_FALSE(mark.IsActiveSelf());
}

TEST_F(CardAlerts, AHeroTileOfAnActiveHeroShowsNoSelectionMarkWhileASlotIsFree) {
    heroes.LoadActiveHeroes({&Hero("a")});
    Hero("b").SetIsUnlocked(true);
    Start();
    ASSERT_TRUE(heroSelectionAlerts.AlertSelection());
    std::vector<std::pair<std::string, bool>> marks;
    for (const char* name : {"a", "b"}) {
        kit::CardTileParts tile = kit::AddCardTile(Canvas(), name, theme, kCardTileSize);
        auto& amount = tile.rect.GetNode().AddComponent<UICollectibleAmountElement>(tile.bar);
        CollectibleTileParts parts{tile.click, &tile.frame,   tile.icon,       &tile.title,
                                   tile.level, &amount,       tile.lockedInfo, &tile.newMark,
                                   nullptr,    tile.unlocked, tile.locked};
        auto& element =
            tile.rect.GetNode().AddComponent<UIBaseCollectibleInventoryElement<HeroItem, HeroItemData>>(
                parts);
        Node& mark = tile.rect.GetNode().AddChild("Selection");
        // Added before Construct gives the tile its hero, so the mark has to follow the item's
        // arrival; it is read right after, with no step between. Hero a already fills a slot and
        // stays unmarked, while b, unlocked and idle, is marked.
        tile.rect.GetNode().AddComponent<UIHeroItemSelectionAlert>(element, mark);
        element.Construct(Hero(name), heroes, rarities);
        marks.emplace_back(name, mark.IsActiveSelf());
    }
    EXPECT_EQ(marks, (std::vector<std::pair<std::string, bool>>{{"a", false}, {"b", true}}));
}

}  // namespace
}  // namespace quorvane::testing
