// The card hand: the fan's layout, picking cards up and putting them down, dragging one onto a slot and
// the tap-tap play, the thin-screen card size, and selling cards from the button or by dropping them on it.

#include "board_views_fixture.h"

#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/board/board_slot_views.h"
#include "ui/board/card_hand_tutorial_targets.h"
#include "ui/board/card_sell_system.h"
#include "ui/board/ui_card_hand_aspect_ratio_adapter.h"
#include "ui/board/ui_card_hand_controller.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/board/ui_card_hand_item.h"
#include "ui/board/ui_card_sell_button.h"
#include "ui/kit/ui_button_companions.h"

#include <cmath>

namespace quorvane::test {
namespace {

// With a hand 900 wide and cards 320 wide, the outer centres lie (900 - 320) / 2 = 290 from the
// middle. Cards 290 apart and 320 wide overlap by 30. The left card tilts by a positive angle, the
// right one by the same negative angle, and the middle card is the reference at height 0.
TEST(CardFan, ThreeCardsOverlapAcrossTheHandAndTheOuterOnesTiltAndSink) {
    const UICardHandHolder::Layout layout;
    const auto placements = UICardHandHolder::FanPlacements(layout, 3);
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_FLOAT_EQ(placements[0].x, -290);
    EXPECT_FLOAT_EQ(placements[1].x, 0);
    EXPECT_FLOAT_EQ(placements[2].x, 290);
    EXPECT_NEAR(placements[0].tilt, 6.44f, 0.01f);
    EXPECT_NEAR(placements[2].tilt, -6.44f, 0.01f);
    EXPECT_NEAR(placements[0].y, -20.77f, 0.01f);
    EXPECT_FLOAT_EQ(placements[1].y, 0);

    // A single card has no gaps to share the width between, so it must come out centred and level.
    // An empty hand gives an empty list.
    const auto one = UICardHandHolder::FanPlacements(layout, 1);
    EXPECT_FLOAT_EQ(one[0].x, 0);
    EXPECT_FLOAT_EQ(one[0].tilt, 0);
    EXPECT_FLOAT_EQ(one[0].y, 0);
    EXPECT_TRUE(UICardHandHolder::FanPlacements(layout, 0).empty());
    // Many cards squeeze into the hand's width.
    const auto eight = UICardHandHolder::FanPlacements(layout, 8);
    // The centres of the first and last card stay 900 - 320 = 580 apart, so eight cards sit about
    // 83 apart and overlap far more than three do.
    EXPECT_FLOAT_EQ(eight.back().x - eight.front().x, layout.handWidth - layout.cardWidth);
}

// The same item guid links three files: the item itself, the run's inventory list and the config's
// currency. A sale therefore adds 10 to "item.gold".
ContentFiles HandFiles() {
    const std::string plain = R"("template": "template.plain")";
    return BoardCardFiles("tower", "TowerBuildingData", plain + R"(, "level2LevelUp": {})") +
           BoardCardFiles("camp", "UnitSpawnBuildingData", plain) + PlainBoardFiles(R"("tower", "camp")") +
           ContentFiles{
               {"items/gold.json", R"({"guid": "item.gold"})"},
               {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["item.gold"]})"},
               {"gameplay_configs/main.json",
                R"({"guid": "config", "gameplayCurrencyItem": "item.gold", "cardSellPrice": 10})"}};
}

class CardHand : public BoardViews {
  protected:
    // The slot views and the hand share one canvas, camera and grid, so a pointer event can travel
    // from a card to a slot as in play.
    CardHand()
        : BoardViews(HandFiles()),
          inventory(defs.Get<GameplayInventoryCollection>("run")),
          sell(hand, inventory, defs.Get<GameplayConfig>("config"), nullptr) {
        views = BuildBoardSlotViews(scene.CreateNode("World"), BoardViewLayout{},
                                    {placement, grid, tracker, nullptr}, slotLayer,
                                    [this](const glm::vec3& w) { return std::optional(Window(w)); });
        Node& root =
            AddRectChild(canvas->GetNode(), "Hand").SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).GetNode();
        // The hand is 900 by 550, the width and card height that the default layout also uses, and
        // sits 40 above the bottom edge of the canvas.
        root.GetComponent<RectTransform>()->SetSizeDelta({900, 550}).SetAnchoredPosition({0, 40});
        CanvasGroup& group = root.AddComponent<CanvasGroup>();
        RectTransform& spawn = AddRectChild(root, "Spawn");
        // The holder makes its cards through the callback, so MakeCard supplies the view for each
        // card that joins the hand.
        UICardHandHolder::Parts parts{group, AddRectChild(root, "Cards").Stretch().GetNode(), spawn,
                                      [this](Node& parent) -> UICardHandItem& { return MakeCard(parent); }};
        holderNode = &root;
        holder =
            &root.AddComponent<UICardHandHolder>(std::move(parts), UICardHandHolder::Layout{}, hand, nullptr);
        // Counts selections, so the tests can tell a new pick-up from a press that changes
        // nothing.
        holder->OnCardSelected.Connect([this] { ++selections; }).Release();
        Step();
    }
    // A card has two levels: the root, which CardCentre measures, and the face inside it, which is
    // raised, scaled and hidden. The controller gets the camera and the slots' layer so that it
    // can find the slot under the pointer.
    UICardHandItem& MakeCard(Node& parent) {
        RectTransform& root = AddRectChild(parent, "Card");
        root.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0});
        root.GetNode().AddComponent<Image>();
        RectTransform& card = AddRectChild(root.GetNode(), "Face");
        card.Stretch();
        Shadow& shadow = card.GetNode().AddComponent<Shadow>();
        Image& icon = AddRectChild(card.GetNode(), "Icon").GetNode().AddComponent<Image>();
        Text& title = AddRectChild(card.GetNode(), "Title").GetNode().AddComponent<Text>();
        Text& line = AddRectChild(card.GetNode(), "Line").GetNode().AddComponent<Text>();
        auto& item = root.GetNode().AddComponent<UICardHandItem>(
            UICardHandItem::Parts{root, card, shadow, icon, title, {&line}, nullptr, {}});
        root.GetNode().AddComponent<UICardHandController>(item, *camera, LayerBit(slotLayer));
        return item;
    }
    UICardHandItem& Item(int index) { return *holder->GetCardItems().at(static_cast<std::size_t>(index)); }
    // The layout is rebuilt first so that the rectangle is current. The point comes from the root
    // and not from the face, which moves up when the card is picked up.
    glm::vec2 CardCentre(int index) {
        canvas->RebuildLayout();
        return Item(index).RootTransform().LocalToWindow(Item(index).RootTransform().LocalRect().Center());
    }
    // Goes through the same default BoardViewLayout that the views were built with. With another
    // layout the pointer would miss the slots.
    glm::vec2 SlotCentre(GridPosition position) {
        return Window(SlotWorldPosition(BoardViewLayout{}, position));
    }
    // Each pointer helper sends one event and then runs a frame, so that event is handled before
    // the next is sent.
    void Press(glm::vec2 at, int finger = 0) {
        Pointer(PointerPhase::Down, at, finger);
        Step();
    }
    void MoveTo(glm::vec2 at, int finger = 0) {
        Pointer(PointerPhase::Move, at, finger);
        Step();
    }
    void Release(glm::vec2 at, int finger = 0) {
        Pointer(PointerPhase::Up, at, finger);
        Step();
    }

    // Declared before sell, which is given a reference to it: members are initialised in the order
    // of declaration, whatever the initialiser list says.
    GameplayInventorySystem inventory;
    CardSellSystem sell;
    std::vector<BuildingSlotView*> views;
    Node* holderNode = nullptr;
    UICardHandHolder* holder = nullptr;
    int selections = 0;
};

// The tutorials point at the hand's cards in hand order and hear each card that comes.
TEST_F(CardHand, TheTutorialsSeeTheHandsCardsWithTheirBuildingsAndTheSlotsWithTheirViews) {
    CardHandTutorialTargets targets(*holder);
    int added = 0;
    // Held in a local that is declared after the counter, so the connection is destroyed first and
    // cannot outlive the variable its handler writes to.
    Connection counted = targets.OnCardAdded().Connect([&added] { ++added; });
    hand.AddPendingBuilding(Card("tower"));
    hand.AddPendingBuilding(Card("camp"));
    EXPECT_EQ(added, 2);
    const std::vector<TutorialHandCard> cards = targets.GetCardItems();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].building, &Data("tower"));
    EXPECT_EQ(cards[1].building, &Data("camp"));
    EXPECT_EQ(cards[1].root, &Item(1).RootTransform());
    EXPECT_FALSE(targets.IsDragging());

    const std::vector<TutorialSlotView> slots = TutorialSlotViews(views);
    ASSERT_EQ(slots.size(), views.size());
    EXPECT_EQ(slots.front().slot, &views.front()->Slot());
    EXPECT_EQ(slots.front().transform, &views.front()->GetNode());
}

// Removing the tower must drop its view and not simply the last one, so the remaining view is
// checked to be the camp's.
TEST_F(CardHand, EveryCardOfTheHandGetsAViewAndLeavingCardsLoseTheirs) {
    BuildingCard first = hand.AddPendingBuilding(Card("tower"));
    hand.AddPendingBuilding(Card("camp"));
    ASSERT_EQ(holder->GetCardItems().size(), 2u);
    EXPECT_EQ(Item(0).Upgrade(), first);
    hand.RemovePendingBuilding(first);
    Step();
    ASSERT_EQ(holder->GetCardItems().size(), 1u);
    EXPECT_EQ(Item(0).Upgrade()->UpgradeData().BaseBuildingData(), &Data("camp"));
    // A hand shown again builds its views from the hand as it is.
    holderNode->SetActive(false);
    // Added while the holder is inactive. Showing the hand again must give two views, the camp
    // that stayed and this tower: keeping the old list would give one, and building on top of it
    // would give three.
    hand.AddPendingBuilding(Card("tower"));
    holderNode->SetActive(true);
    EXPECT_EQ(holder->GetCardItems().size(), 2u);
}

TEST_F(CardHand, PressingACardPicksItUpAndAnotherCardTakesTheSelectionOver) {
    hand.AddPendingBuilding(Card("tower"));
    hand.AddPendingBuilding(Card("camp"));
    // The 0.4 s, here and in the tests below, gives new cards time to reach their places in the
    // fan before a point is taken from them.
    StepSeconds(0.4f);
    Press(CardCentre(0));
    Release(CardCentre(0));
    EXPECT_TRUE(Item(0).IsSelected());
    EXPECT_EQ(hand.SelectedBuilding(), Item(0).Upgrade());
    EXPECT_EQ(selections, 1);
    // The pick-up is animated: selection counts at once, while the scale of 1.2 and the lift of
    // 100 are read after 0.4 s.
    StepSeconds(0.4f);
    EXPECT_NEAR(Item(0).CardTransform().GetNode().LocalScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(Item(0).CardTransform().GetNode().LocalPosition().y, 100, 1e-2f);

    Press(CardCentre(1));
    Release(CardCentre(1));
    EXPECT_FALSE(Item(0).IsSelected());
    EXPECT_TRUE(Item(1).IsSelected());
    EXPECT_EQ(hand.SelectedBuilding(), Item(1).Upgrade());
    EXPECT_EQ(selections, 2);

    // Pressing the picked-up card again keeps it and announces nothing.
    Press(CardCentre(1));
    Release(CardCentre(1));
    EXPECT_TRUE(Item(1).IsSelected());
    EXPECT_EQ(selections, 2);
}

// Window y grows downwards, so {1000, 200} is near the top, far from the hand at the bottom. Both
// the view and the hand system must forget the selection, as they keep it separately.
TEST_F(CardHand, APressAwayFromTheCardPutsItDown) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    Press(CardCentre(0));
    Release(CardCentre(0));
    Press({1000, 200});
    Release({1000, 200});
    EXPECT_FALSE(Item(0).IsSelected());
    EXPECT_EQ(hand.SelectedBuilding(), nullptr);
}

// A drag starts once the pointer is more than 10 pixels from where it was pressed. The second move
// adds only half a pixel to the first, so the distance must be measured from the press and not
// from the last event.
TEST_F(CardHand, DraggingACardOntoASlotPlaysIt) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    const glm::vec2 from = CardCentre(0);
    Press(from);
    MoveTo(from + glm::vec2(0, -10));
    EXPECT_FALSE(holder->IsDragging()) << "10 pixels are not yet a drag";
    MoveTo(from + glm::vec2(0, -10.5f));
    EXPECT_TRUE(holder->IsDragging());
    // Over a playable slot the tracker takes it as current and the card's face is hidden. The
    // release then plays the card on that slot, which removes it from the hand and, with it, its
    // view, and ends the drag.
    MoveTo(SlotCentre({2, 2}));
    Step();
    EXPECT_EQ(tracker.CurrentSlot(), &grid.GetSlot({2, 2}));
    EXPECT_FALSE(Item(0).CardTransform().GetNode().IsActiveSelf()) << "the dragged card hides over a slot";
    Release(SlotCentre({2, 2}));
    Step();
    EXPECT_NE(grid.GetSlot({2, 2}).Building(), nullptr);
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    EXPECT_TRUE(holder->GetCardItems().empty());
    EXPECT_FALSE(holder->IsDragging());
}

// The move of (200, -60) is about 209 pixels, clearly a drag. Letting go over no slot keeps the
// card and its selection, so it returns to the raised place 100 above the fan and not to its
// resting place.
TEST_F(CardHand, ADraggedCardReleasedOverNothingSettlesBackPickedUp) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    const glm::vec2 from = CardCentre(0);
    Press(from);
    MoveTo(from + glm::vec2(200, -60));
    Release(from + glm::vec2(200, -60));
    EXPECT_TRUE(Item(0).IsSelected());
    EXPECT_EQ(hand.PendingBuildingsCount(), 1);
    StepSeconds(0.4f);
    EXPECT_NEAR(Item(0).CardTransform().GetNode().LocalPosition().y, 100, 1e-2f);
}

// The first tap leaves the card selected. The later press is away from the card, which elsewhere
// puts it down, so a press on a usable slot has to play the card instead of deselecting it first.
TEST_F(CardHand, ATapOnTheCardAndThenOnASlotPlaysItLikeADrag) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    Press(CardCentre(0));
    Release(CardCentre(0));
    MoveTo(SlotCentre({1, 2}));
    Press(SlotCentre({1, 2}));
    Release(SlotCentre({1, 2}));
    Step();
    EXPECT_NE(grid.GetSlot({1, 2}).Building(), nullptr);
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
}

// The press at {900, 300} is away from the card and would put it down if it came from the tracked
// finger. Finger 1 must go on dragging, and its release plays the card although finger 2 is still
// down.
TEST_F(CardHand, ASecondFingerDoesNotTakeOverTheTrackedOne) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    const glm::vec2 from = CardCentre(0);
    Press(from, 1);
    Press({900, 300}, 2);
    EXPECT_TRUE(Item(0).IsSelected()) << "the second finger is not tracked, so it deselects nothing";
    MoveTo(SlotCentre({2, 2}), 1);
    Step();
    Release(SlotCentre({2, 2}), 1);
    Step();
    EXPECT_NE(grid.GetSlot({2, 2}).Building(), nullptr) << "lifting the tracked finger ends the press";
    Release({900, 300}, 2);
}

// Two separate switches are covered: the lock on one card and the hand's own interactable flag.
// The card is unlocked before the hand is switched off, so the second check cannot pass because of
// the lock.
TEST_F(CardHand, ALockedCardIgnoresPressesAndTheHandCanBeSwitchedOff) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    Item(0).Lock();
    Press(CardCentre(0));
    Release(CardCentre(0));
    EXPECT_FALSE(Item(0).IsSelected());
    Item(0).Unlock();
    holder->SetInteractable(false);
    Press(CardCentre(0));
    Release(CardCentre(0));
    EXPECT_FALSE(Item(0).IsSelected());
}

// At 0.5625 the cards keep their full 320 by 550. At about 0.486 they shrink to 256 by 440, and at
// 0.4 they shrink no further. The hand stays 900 wide, so smaller cards leave the fan more room to
// spread.
TEST_F(CardHand, ThinScreensShrinkTheCards) {
    struct Case {
        float aspect, multiplier;
    };
    for (const Case& c : {Case{1080.0f / 1920.0f, 1}, Case{1440.0f / 2960.0f, 0.8f}, Case{0.4f, 0.8f}}) {
        Node& other = AddRectChild(canvas->GetNode(), "Other").GetNode();
        CanvasGroup& group = other.AddComponent<CanvasGroup>();
        RectTransform& spawn = AddRectChild(other, "Spawn");
        auto& otherHolder = other.AddComponent<UICardHandHolder>(
            UICardHandHolder::Parts{group, other, spawn,
                                    [this](Node& parent) -> UICardHandItem& { return MakeCard(parent); }},
            UICardHandHolder::Layout{}, hand, nullptr);
        other.AddComponent<UICardHandAspectRatioAdapter>(otherHolder, c.aspect);
        Step();
        EXPECT_NEAR(otherHolder.GetLayout().cardWidth, 320 * c.multiplier, 1e-3f);
        EXPECT_NEAR(otherHolder.GetLayout().cardHeight, 550 * c.multiplier, 1e-3f);
        EXPECT_FLOAT_EQ(otherHolder.GetLayout().handWidth, 900);
        other.Destroy();
    }
}

// The two entries record the order with values: "last:1" shows the card still in the hand when the
// last sale is announced, and "sold:10" shows the price already paid when the sale is reported.
// Selling with nothing picked up must announce neither.
TEST_F(CardHand, SellingTheLastCardIsAnnouncedBeforeItGoesAndPaysAfter) {
    std::vector<std::string> order;
    sell.OnLastCardSelling
        .Connect([&] { order.push_back("last:" + std::to_string(hand.PendingBuildingsCount())); })
        .Release();
    sell.OnCardSold
        .Connect([&] { order.push_back("sold:" + std::to_string(inventory.GetItem("item.gold")->Amount())); })
        .Release();
    sell.SellActiveCard();  // nothing picked up
    EXPECT_TRUE(order.empty());
    hand.SelectUpgrade(hand.AddPendingBuilding(Card("tower")));
    sell.SellActiveCard();
    EXPECT_EQ(order, (std::vector<std::string>{"last:1", "sold:10"}));
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    EXPECT_EQ(hand.SelectedBuilding(), nullptr);
}

// Adds a sell zone to the same canvas as the hand, wired to the same CardSellSystem, so a sale can
// be read from the gold and the number of cards left.
class SellButton : public CardHand {
  protected:
    SellButton() {
        RectTransform& zone = AddRectChild(canvas->GetNode(), "Sell");
        zone.SetAnchor({1, 0}).SetPivot({1, 0}).SetSizeDelta({300, 200}).SetAnchoredPosition({0, 0});
        zone.GetNode().AddComponent<Image>();
        // A press away from a card puts it down. This mark exempts the zone, since the sale needs
        // the card to be still selected when the press arrives.
        zone.GetNode().AddComponent<IgnoreCardDeselect>();
        auto& state = zone.GetNode().AddComponent<UIButtonStateView>(UIButtonStateView::Look{});
        Node& feedback = AddRectChild(zone.GetNode(), "Feedback").GetNode();
        CanvasGroup& group = feedback.AddComponent<CanvasGroup>();
        highlight = &AddRectChild(zone.GetNode(), "Highlight").GetNode();
        zone.GetNode().AddComponent<UICardSellButton>(
            UICardSellButton::Parts{state, zone, highlight, feedback, group}, UICardSellButton::Settings{},
            sell, hand);
        feedbackNode = &feedback;
        Step();
    }
    int Gold() { return inventory.GetItem("item.gold")->Amount(); }
    // The zone is 300 by 200 in the bottom right corner of a 1080 by 1920 window, so its centre is
    // at 1080 - 150 = 930 and 1920 - 100 = 1820.
    const glm::vec2 zoneCentre{930, 1820};
    Node* highlight = nullptr;
    Node* feedbackNode = nullptr;
};

// The sale happens on the press, before any release. The release that follows must not pay again,
// so the gold stays at 10. The feedback node appears with the sale and has switched itself off
// within 4 s.
TEST_F(SellButton, APressOnTheButtonSellsThePickedUpCardOnce) {
    hand.AddPendingBuilding(Card("tower"));
    StepSeconds(0.4f);
    Press(CardCentre(0));
    Release(CardCentre(0));
    Press(zoneCentre);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    Release(zoneCentre);
    EXPECT_EQ(Gold(), 10) << "the release finds no card picked up any more";
    EXPECT_TRUE(feedbackNode->IsActiveSelf());
    StepSeconds(4);
    EXPECT_FALSE(feedbackNode->IsActiveSelf());
}

// The first move of 100 pixels passes the drag distance, and the second brings the dragged card
// over the zone, which lights up. Here the sale comes with the release. With two cards in the
// hand, one must be left, so only the dragged one is sold, and the highlight goes out afterwards.
TEST_F(SellButton, ACardDroppedOnTheButtonIsSold) {
    hand.AddPendingBuilding(Card("tower"));
    hand.AddPendingBuilding(Card("camp"));
    StepSeconds(0.4f);
    const glm::vec2 from = CardCentre(0);
    Press(from);
    MoveTo(from + glm::vec2(100, 0));
    MoveTo(zoneCentre);
    EXPECT_TRUE(highlight->IsActiveSelf());
    Release(zoneCentre);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(hand.PendingBuildingsCount(), 1);
    EXPECT_FALSE(highlight->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::test
