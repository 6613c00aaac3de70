/*
 * Checks the unit card views against live collections: the grouped panel, the inventory tile, the
 * plain card element, and the functions that turn a building's kind or cooldown into a sort order
 * or a text. A test that needs the collections calls Start() itself, then changes levels, locks or
 * materials through them and looks at what the views show. The panel is built under a page that is
 * switched off; it fills when the page is shown and empties when it is hidden.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/cards/card_screens_world.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/cards/ui_unit_card_element.h"
#include "ui/cards/unit_card_stat_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> CardGuids(const std::vector<UIUnitCardInventoryElement*>& elements) {
    std::vector<std::string> guids;
    for (const UIUnitCardInventoryElement* element : elements)
        guids.push_back(element->Item()->Data().Guid().substr(10));
    return guids;
}

class UnitCardViews : public CardScreensTest {
  protected:
    // The page is off while the panel is built, so the counter is connected before the panel first
    // fills. On an active page the first OnInitialized could pass uncounted.
    UIGroupedUnitCardInventoryView& Panel() {
        Node& page = AddRectChild(Canvas(), "Page").Stretch().GetNode();
        page.SetActive(false);
        UIGroupedUnitCardInventoryView& panel = BuildUnitCardPanel(page, Systems());
        _initialized = panel.OnInitialized.Connect([this] { ++initialized; });
        return panel;
    }

    int initialized = 0;

  private:
    // Kept as a member so that the connection lasts beyond Panel(), for the whole test.
    Connection _initialized;
};

TEST_F(UnitCardViews, TheActiveCardsAreTheUnlockedCardsOfTheHeroesInTheSlotsByRarityThenKind) {
    // The hero is unlocked before Start() and placed in a slot after it.
    Hero("ranger").SetIsUnlocked(true);
    Start();
    heroes.ActivateSelectedHero(Hero("ranger"), 2);
    UIGroupedUnitCardInventoryView& panel = Panel();
    Canvas().Find("Page")->SetActive(true);
    // The ranger brings t1, still locked, and r2; heroes a and b bring none of the collection's cards.
    EXPECT_THAT(CardGuids(panel.DeployedElements()), ElementsAre("r2"));
    EXPECT_EQ(Canvas()
                  .Find("Page/UIGroupedUnitCardInventoryView/Content/DeployedTitle/Pill/Text")
                  ->GetComponent<Text>()
                  ->GetText(),
              "Active Cards");
    // Every hero has a section, locked heroes included, and a locked hero's cards are still listed.
    ASSERT_EQ(panel.HeroSections().size(), heroes.Items().size());
    // The sections follow the order of heroes.Items(), so the ranger's position in that map is
    // also the index of its section.
    const std::size_t ranger = std::distance(heroes.Items().begin(), heroes.Items().find("hero.ranger"));
    EXPECT_THAT(CardGuids(panel.HeroSections()[ranger]->Elements()), ElementsAre("t1", "r2"));
    EXPECT_EQ(initialized, 1);
}

TEST_F(UnitCardViews, TheSectionOfALockedHeroIsTitledLockedAndShowingThePanelAgainRebuildsIt) {
    Start();
    UIGroupedUnitCardInventoryView& panel = Panel();
    Node& holder = *Canvas().Find("Page");
    holder.SetActive(true);
    std::vector<std::string> titles;
    Canvas().Find("Page/UIGroupedUnitCardInventoryView/Content/HeroSections")->ForEachChild([&](Node& child) {
        // Children without a title pill are passed over, so only the headings are collected, in
        // their order on the page.
        if (Node* text = child.Find("Pill/Text"))
            titles.push_back(text->GetComponent<Text>()->GetText());
    });
    EXPECT_EQ(titles.front(), "A's Cards");
    EXPECT_EQ(titles.back(), "Locked");

    Card("r2").SetIsUnlocked(true);
    holder.SetActive(false);
    // Hiding the page drops the sections. The second showing therefore has to build them anew, one
    // for each hero, and raise OnInitialized again, which brings the count to 2.
    EXPECT_TRUE(panel.HeroSections().empty());
    holder.SetActive(true);
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(panel.HeroSections().size(), heroes.Items().size());
}

TEST_F(UnitCardViews, AKindOutsideTheOrderTableSortsAfterEveryKindInIt) {
    // Kinds with the same number, such as UNIT_SPAWN and GRAVEYARD at 0, tie in the sort by kind.
    // An unlisted kind gets the largest int, which keeps it behind RESOURCE's 5 and behind any
    // number added later.
    const std::pair<BuildingType, int> table[] = {
        {BuildingType::UNIT_SPAWN, 0}, {BuildingType::GRAVEYARD, 0}, {BuildingType::TOWER, 1},
        {BuildingType::POWER_UP, 2},   {BuildingType::BUFF, 3},      {BuildingType::DECONSTRUCT, 3},
        {BuildingType::CASTLE, 4},     {BuildingType::RESOURCE, 5}};
    for (auto [type, order] : table)
        EXPECT_EQ(GetBuildingTypeSortOrder(type), order) << static_cast<int>(type);
    for (BuildingType type : {BuildingType::ABILITY_CAST, BuildingType::MIRROR, BuildingType::DESTROY_EXPAND})
        EXPECT_EQ(GetBuildingTypeSortOrder(type), std::numeric_limits<int>::max());
}

TEST_F(UnitCardViews, TheKindOfACardIsNamedForThePlayer) {
    EXPECT_EQ(GetBuildingKindText(BuildingType::TOWER), "Tower");
    EXPECT_EQ(GetBuildingKindText(BuildingType::GRAVEYARD), "Unit");
    EXPECT_EQ(GetBuildingKindText(BuildingType::POWER_UP), "Support");
    EXPECT_EQ(GetBuildingKindText(BuildingType::RESOURCE_BUFF), "Buff");
    EXPECT_EQ(GetBuildingKindText(BuildingType::ABILITY_CAST), "Cast");
    // A kind that has no word for the player falls back to the name of its enumerator.
    EXPECT_EQ(GetBuildingKindText(BuildingType::CASTLE), "CASTLE");
    EXPECT_EQ(GetBuildingKindText(BuildingType::MIRROR), "MIRROR");
    // A card without an ability attacks never.
    EXPECT_EQ(GetAttackSpeedText(nullptr), "0s");
}

// The time between attacks keeps one decimal at most, and a half rounds up as the player reads it.
TEST_F(UnitCardViews, TheTimeBetweenAttacksRoundsItsHalvesUp) {
    // 0.25 is exact in binary, and plain formatting to one decimal would round that tie to the
    // even digit and print 0.2. Whole numbers lose their decimal, so 2.0 reads "2s", and 1 / 0.75
    // = 1.333 reads "1.3s".
    const std::pair<float, const char*> table[] = {
        {0.25f, "0.3s"}, {2.5f, "2.5s"}, {2.0f, "2s"}, {1.0f / 0.75f, "1.3s"}, {0.0f, "0s"}};
    for (auto [seconds, text] : table)
        EXPECT_EQ(FormatCooldownStat(seconds), text) << seconds;
}

TEST_F(UnitCardViews, ALockedTileCannotActAndSaysWhyAndAMaxedTileShowsTheEmptyBar) {
    Start();
    UIUnitCardInventoryElement& locked = BuildUnitCardTile(Canvas(), theme, heroes);
    locked.Construct(Card("s1"), unitCards, rarities);
    EXPECT_FALSE(locked.Parts().buttonClick.IsActionable());
    EXPECT_EQ(locked.Parts().lockedInfo.GetText(), "Locked");
    EXPECT_TRUE(locked.Parts().lockedContainer.IsActiveSelf());

    UnitCardItem& card = Card("c1");
    // The level is set straight to the highest one, with no materials needed. With no next level
    // to save for, the tile shows "max." over a bar filled to 0.
    unitCards.OverrideLevel(card, unitCards.GetMaxLevel(card));
    UIUnitCardInventoryElement& maxed = BuildUnitCardTile(Canvas(), theme, heroes);
    maxed.Construct(card, unitCards, rarities);
    EXPECT_EQ(maxed.Parts().amount->ShownText(), "max.");
    EXPECT_EQ(maxed.Parts().amount->Fill(), 0);
    EXPECT_EQ(maxed.GetNode().Name(), "unit_card.c1");
}

TEST_F(UnitCardViews, ATileFollowsItsCardsLevelAndMaterialAndItsUpgradeMark) {
    Start();
    UnitCardItem& card = Card("c1");
    UIUnitCardInventoryElement& tile = BuildUnitCardTile(Canvas(), theme, heroes);
    tile.Construct(card, unitCards, rarities);
    // The mark's node is looked up once and watched through the whole test, so the tile has to
    // switch this same node and not replace it.
    Node& alert = *tile.GetNode().Find("Card/Badge");
    EXPECT_EQ(tile.Parts().levelValue.GetText(), "Lv.1");
    EXPECT_FALSE(alert.IsActiveSelf());

    // The inventory gets exactly one level's price, line by line, so the amount held equals the
    // amount required. If 10 were required, the tile would read "10/10". The mark lights up
    // without another Construct.
    const Price price = unitCards.GetLevelUpPriceList(card);
    for (const PriceData& line : price)
        inventory.AddAmount(line.Item()->Guid(), line.amount);
    EXPECT_TRUE(alert.IsActiveSelf());
    const int required = unitCards.GetRequiredAmountMaterialForLevelUp(card.Data().Rarity(), 0);
    EXPECT_EQ(tile.Parts().amount->ShownText(), fmt::format("{}/{}", required, required));

    // Only one level's price was given, so after the upgrade there is nothing left for the next
    // one and the mark goes out.
    ASSERT_TRUE(unitCards.LevelUp(card));
    EXPECT_EQ(tile.Parts().levelValue.GetText(), "Lv.2");
    EXPECT_FALSE(alert.IsActiveSelf());
}

TEST_F(UnitCardViews, AShownCardIsDimmedWhileLockedFollowsItsNewMarkAndShowsANoteOnlyWhenGiven) {
    Start();
    Node& node = Canvas().AddChild("UIUnitCardElement");
    Image& icon = node.AddChild("Icon").AddComponent<Image>();
    Node& mark = node.AddChild("New");
    Text& note = node.AddChild("Info").AddComponent<Text>();
    // The element is put together by hand, and the parts passed as nullptr are ones it has to do
    // without.
    auto& element = node.AddComponent<UIUnitCardElement>(
        CollectibleElementParts{nullptr, nullptr, icon, &mark}, nullptr, nullptr, &note);
    element.Construct(Card("s1"), rarities);
    EXPECT_FLOAT_EQ(icon.GetColor().a, UIUnitCardElement::LOCKED_ALPHA);
    EXPECT_FALSE(mark.IsActiveSelf());
    element.SetInfoText("");
    EXPECT_FALSE(note.GetNode().IsActiveSelf());
    element.SetInfoText("x2");
    EXPECT_TRUE(note.GetNode().IsActiveSelf());

    // The new mark follows the unlock at once. The icon's full alpha is checked after the card has
    // been constructed again.
    unitCards.UnlockItem("unit_card.s1");
    EXPECT_TRUE(mark.IsActiveSelf());
    element.Construct(Card("s1"), rarities);
    EXPECT_FLOAT_EQ(icon.GetColor().a, 1.0f);
}

}  // namespace
}  // namespace quorvane::testing
