// The placement panel: which of its pieces show by the card over a slot, the pressed building, expand
// mode and the held items; the cards counter's hint; the expand button and banner.

#include "board_views_fixture.h"

#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/content/content_folder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "ui/board/ui_building_placement_cards_counter.h"
#include "ui/board/ui_building_placement_panel.h"
#include "ui/board/ui_grid_expand_button.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane::test {
namespace {

// Zero is a case of its own: with no cards left the text names the Fight button instead of a
// count. One takes the singular "card" and two the plural, so the three calls cover each wording.
TEST(CardsCounter, TheHintCountsTheCardsLeftOrAsksForFight) {
    EXPECT_EQ(UIBuildingPlacementCardsCounter::CountText(0), "Press \"Fight\" button");
    EXPECT_EQ(UIBuildingPlacementCardsCounter::CountText(1), "Place 1 card to continue");
    EXPECT_EQ(UIBuildingPlacementCardsCounter::CountText(2), "Place 2 cards to continue");
}

// The guids are the keys that the fixture and the tests look up, so they must change together.
// "item.expand" is named by both the run's inventory and the expand config, and "item.card" by the
// inventory and by mysteryShopCardItem, which is how an amount in the inventory comes to show the
// expand button or the shop.
ContentFiles PanelFiles() {
    return BoardCardFiles("tower", "TowerBuildingData", R"("template": "template.plain")") +
           PlainBoardFiles(R"("tower")") +
           ContentFiles{
               {"items/expand.json", R"({"guid": "item.expand"})"},
               {"items/card.json", R"({"guid": "item.card"})"},
               {"gameplay_inventory/run.json",
                R"({"guid": "run", "inventoryItems": ["item.expand", "item.card"]})"},
               {"gameplay_configs/main.json", R"({"guid": "config", "mysteryShopCardItem": "item.card"})"},
               {"grid_expand_configs/main.json", R"({"guid": "expand", "expandItemData": "item.expand"})"}};
}

// Builds the panel by hand from plain nodes and keeps a pointer to each piece. The tests never
// switch these nodes themselves: they change the hand, tracker, inventory or expand mode and read
// which nodes are active.
class PlacementPanel : public BoardViews {
  protected:
    // Without the player's progress the panel is the arena's.
    explicit PlacementPanel(bool tracksProgress = true)
        : BoardViews(PanelFiles()),
          inventory(defs.Get<GameplayInventoryCollection>("run")),
          expand(defs.Get<GridExpandConfig>("expand"), inventory, grid) {
        Node& root = canvas->GetNode();
        auto button = [&](const char* name) -> Node& {
            Node& node = AddRectChild(root, name).GetNode();
            node.AddComponent<Image>();
            return node;
        };
        buttons = &button("Buttons");
        Node& fight = button("Fight");
        fightClick = &fight.AddComponent<UIButtonClick>(fight.AddComponent<Button>());
        stats = &button("Stats");
        counter = &button("Counter");
        counterText = &counter->AddComponent<Text>();
        // The counter component reads the hand itself, so its text follows the pending cards,
        // while the panel decides whether the counter's node shows.
        counter->AddComponent<UIBuildingPlacementCardsCounter>(*counterText, hand);
        expandButton = &button("Expand");
        shop = &button("Shop");
        sellButton = &button("Sell");
        rps = &button("Rps");
        // Starts as true so that a false read later must have come through the callback handed to
        // the panel below.
        handShown = true;
        panel = &root.AddComponent<UIBuildingPlacementPanel>(
            UIBuildingPlacementPanel::Parts{*buttons, *fightClick, *stats, *counter, *expandButton, shop,
                                            sellButton, rps},
            UIBuildingPlacementPanel::Board{tracker, defs.Get<GameplayConfig>("config"), nullptr, expand,
                                            inventory, [this](bool shown) { handShown = shown; }, nullptr,
                                            tracksProgress ? &progress : nullptr, nullptr});
        Step();
    }

    // Must stay declared before expand, which is constructed from it: members are initialised in
    // the order of declaration, whatever order the initialiser list has.
    GameplayInventorySystem inventory;
    GridExpandSystem expand;
    PlayerGameplayProgressService progress;
    Node *buttons = nullptr, *stats = nullptr, *counter = nullptr, *expandButton = nullptr, *shop = nullptr,
         *sellButton = nullptr, *rps = nullptr;
    Text* counterText = nullptr;
    UIButtonClick* fightClick = nullptr;
    UIBuildingPlacementPanel* panel = nullptr;
    bool handShown = false;
};

TEST_F(PlacementPanel, ShownWithNothingToDoItOffersFightAndTheHint) {
    EXPECT_TRUE(buttons->IsActiveSelf());
    EXPECT_TRUE(counter->IsActiveSelf());
    EXPECT_EQ(counterText->GetText(), "Press \"Fight\" button");
    EXPECT_FALSE(stats->IsActiveSelf());
    EXPECT_FALSE(expandButton->IsActiveSelf());
    EXPECT_FALSE(shop->IsActiveSelf());
    EXPECT_FALSE(sellButton->IsActiveSelf());
    EXPECT_FALSE(rps->IsActiveSelf());
    hand.AddPendingBuilding(Card("tower"));
    EXPECT_EQ(counterText->GetText(), "Place 1 card to continue");

    // Two clicks must give two reports, so the panel passes on each click and not just the first.
    // The handler writes to a local, so no click may follow the end of this body.
    int fights = 0;
    panel->OnFightButtonClicked().Connect([&] { ++fights; }).Release();
    fightClick->OnClick()();
    fightClick->OnClick()();
    EXPECT_EQ(fights, 2);
}

TEST_F(PlacementPanel, ACardOverASlotShowsTheInfoInsteadOfTheHint) {
    Pick("tower");
    tracker.NotifySlotEntered(grid.GetSlot({2, 2}));
    EXPECT_TRUE(stats->IsActiveSelf());
    // Ties the hint to the tracker instead of to a fixed answer: the counter shows exactly when
    // the status is NONE, whichever status this card gives over slot {2, 2}.
    EXPECT_TRUE(counter->IsActiveSelf() == (tracker.CurrentStatus() == BuildingInfoStatus::NONE));
    hand.DeselectBuilding();
    EXPECT_FALSE(stats->IsActiveSelf());
    EXPECT_TRUE(counter->IsActiveSelf());
}

TEST_F(PlacementPanel, ExpandModeHidesTheHandAndButtonsAndLeavingRestoresThem) {
    inventory.AddAmount("item.expand", 1);
    inventory.AddAmount("item.card", 1);
    EXPECT_TRUE(expandButton->IsActiveSelf());
    EXPECT_TRUE(shop->IsActiveSelf());
    expand.ActivateExpandMode();
    EXPECT_FALSE(handShown);
    EXPECT_FALSE(buttons->IsActiveSelf());
    EXPECT_FALSE(counter->IsActiveSelf());
    EXPECT_FALSE(expandButton->IsActiveSelf());
    EXPECT_FALSE(shop->IsActiveSelf());
    // Entering and leaving the mode spends nothing, so the one item.expand is still held and its
    // button comes back.
    expand.DeactivateExpandMode();
    EXPECT_TRUE(handShown);
    EXPECT_TRUE(buttons->IsActiveSelf());
    EXPECT_TRUE(expandButton->IsActiveSelf());
}

// Traces one rule, that rps shows when the expand button does not. One item held shows the button
// and hides rps; expand mode hides the button and brings rps out; with the mode over and the item
// removed the amount is 0, so the button goes and rps shows again.
TEST_F(PlacementPanel, OnceCoinsWereReceivedSellShowsAndRpsGivesWayToTheExpandButton) {
    progress.SetGameplayCoinsReceivedOnce(true);
    inventory.AddAmount("item.expand", 1);
    EXPECT_TRUE(sellButton->IsActiveSelf());
    EXPECT_FALSE(rps->IsActiveSelf()) << "the expand button shows";
    expand.ActivateExpandMode();
    EXPECT_TRUE(rps->IsActiveSelf()) << "the rule looks only at the expand button";
    expand.DeactivateExpandMode();
    inventory.RemoveAmount("item.expand", 1);
    EXPECT_FALSE(expandButton->IsActiveSelf());
    EXPECT_TRUE(rps->IsActiveSelf());
}

class ArenaPlacementPanel : public PlacementPanel {
  protected:
    ArenaPlacementPanel() : PlacementPanel(false) {}
};

// The expand button is hidden here too, as no item is held, which in a panel with progress would
// let rps show once coins were received. Having no progress is what keeps it hidden.
TEST_F(ArenaPlacementPanel, WithoutThePlayersProgressSellAlwaysShowsAndRpsNever) {
    EXPECT_TRUE(sellButton->IsActiveSelf());
    EXPECT_FALSE(rps->IsActiveSelf());
}

TEST_F(PlacementPanel, TheExpandButtonCountsItsItemsAndTheBannerTheCellsLeft) {
    Node& root = canvas->GetNode();
    Node& buttonNode = AddRectChild(root, "ExpandButton").GetNode();
    UIButtonClick& click = buttonNode.AddComponent<UIButtonClick>(buttonNode.AddComponent<Button>());
    Text& amount = AddRectChild(buttonNode, "Amount").GetNode().AddComponent<Text>();
    buttonNode.AddComponent<UIGridExpandButton>(click, &amount, expand, inventory);
    Node& bannerRoot = AddRectChild(root, "Banner").GetNode();
    Node& content = AddRectChild(bannerRoot, "Content").GetNode();
    Text& remaining = content.AddComponent<Text>();
    Node& closeNode = AddRectChild(content, "Close").GetNode();
    UIButtonClick& close = closeNode.AddComponent<UIButtonClick>(closeNode.AddComponent<Button>());
    bannerRoot.AddComponent<UIGridExpandPanel>(content, close, remaining, expand, inventory);
    Step();
    EXPECT_EQ(amount.GetText(), "x0");
    EXPECT_FALSE(content.IsActiveSelf());
    inventory.AddAmount("item.expand", 2);
    EXPECT_EQ(amount.GetText(), "x2");
    click.OnClick()();
    EXPECT_TRUE(expand.IsExpandModeActive());
    EXPECT_TRUE(content.IsActiveSelf());
    EXPECT_EQ(remaining.GetText(), "Remaining Cells: 2");
    // Spending an item while the mode is on must reach the open banner at once: 2 - 1 leaves
    // "Remaining Cells: 1". That last item is still held when close is clicked, so the mode ends
    // by the click and not for want of items.
    inventory.RemoveAmount("item.expand", 1);
    EXPECT_EQ(remaining.GetText(), "Remaining Cells: 1");
    close.OnClick()();
    EXPECT_FALSE(expand.IsExpandModeActive());
    EXPECT_FALSE(content.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::test
