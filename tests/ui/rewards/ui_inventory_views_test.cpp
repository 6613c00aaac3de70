/*
 * Checks the inventory list, the message a tap on one of its items opens, and the purchase badge
 * on the shop tab. Showing the list's view node creates an element for each catalogue item, and
 * amount changes then switch those elements and the list's root on and off. Hiding the view node
 * drops the elements again. List and badge alike follow changes only while shown and catch up when
 * shown again.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_navigation_purchase_alert.h"
#include "ui/rewards/ui_inventory_collection_view.h"
#include "ui/rewards/ui_inventory_item_element.h"
#include "ui/rewards/ui_item_message.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

class UIInventoryViewsTest : public UIEconomyTest {
  protected:
    UIInventoryViewsTest() {
        Node& box = AddRectChild(Canvas(), "UIItemMessage").GetNode();
        box.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
        messageTitle = &AddRectChild(box, "Title").GetNode().AddComponent<Text>();
        Text& description = AddRectChild(box, "Description").GetNode().AddComponent<Text>();
        box.SetActive(false);
        message = &box.AddComponent<UIItemMessage>(*messageTitle, description);

        root = &AddRectChild(Canvas(), "Inventory").Stretch().GetNode();
        list = &AddRectChild(*root, "Items").Stretch().GetNode();
        viewNode = &AddRectChild(Canvas(), "UIInventoryCollectionView").GetNode();
        // The view starts hidden, so a test can fill the inventory first and then make the list
        // appear by activating this node.
        viewNode->SetActive(false);
        view = &viewNode->AddComponent<UIInventoryCollectionView>(
            UIInventoryCollectionView::Parts{
                content.Catalogue(), *root, *list,
                [this](Node& parent) -> UIInventoryItemElement& {
                    // Every item stands at the same spot, so a tap there is only clear while a
                    // single element is active.
                    RectTransform& rect = AddImage(parent, "Item", {540, 900}, {120, 120});
                    Button& button = rect.GetNode().AddComponent<Button>();
                    auto& click = rect.GetNode().AddComponent<UIButtonClick>(button);
                    Image& icon = *rect.GetNode().GetComponent<Image>();
                    Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
                    return rect.GetNode().AddComponent<UIInventoryItemElement>(
                        UIInventoryItemElement::Parts{click, icon, amount});
                }},
            inventory, *message);
    }

    Text& AmountOf(const UIInventoryItemElement& element) const {
        return *element.GetNode().Find("Amount")->GetComponent<Text>();
    }

    Text* messageTitle = nullptr;
    UIItemMessage* message = nullptr;
    Node* root = nullptr;
    Node* list = nullptr;
    // The view sits beside the root it hides, not under it. Hiding the root therefore leaves the
    // view active, and it can bring the root back when an item arrives.
    Node* viewNode = nullptr;
    UIInventoryCollectionView* view = nullptr;
};

TEST_F(UIInventoryViewsTest, TheListShowsHeldItemsInCatalogueOrderAndHidesWhileNothingIsHeld) {
    inventory.SetAmount("item.gems", 12);
    viewNode->SetActive(true);
    const auto& elements = view->Elements();
    // Items that are not held have an element too, only an inactive one, so the indices match the
    // catalogue: 0 for coins, 1 for gems.
    ASSERT_EQ(elements.size(), content.Catalogue().InventoryItems().size());
    EXPECT_FALSE(elements[0]->GetNode().IsActiveSelf());  // no coins held
    EXPECT_TRUE(elements[1]->GetNode().IsActiveSelf());
    EXPECT_EQ(AmountOf(*elements[1]).GetText(), "x12");
    EXPECT_EQ(elements[1]->GetNode().GetComponent<Image>()->SpriteName(), "icons/gems");
    EXPECT_TRUE(root->IsActiveSelf());

    inventory.SetAmount("item.gems", 0);
    EXPECT_FALSE(elements[1]->GetNode().IsActiveSelf());
    // The gems were the only item held, so the whole list goes with them.
    EXPECT_FALSE(root->IsActiveSelf());
    inventory.SetAmount("item.coins", 30);
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(elements[0]->GetNode().IsActiveSelf());
    EXPECT_EQ(AmountOf(*elements[0]).GetText(), "x30");

    Step();
    // Only the coins are held by now, so theirs is the one active element at this spot and the
    // message must be about them.
    Tap({540, 900});
    EXPECT_TRUE(message->GetNode().IsActiveSelf());
    EXPECT_EQ(messageTitle->GetText(), "coins");
}

TEST_F(UIInventoryViewsTest, HidingTheListDropsItsElementsAndShowingMakesThemAfresh) {
    viewNode->SetActive(true);
    const std::size_t count = view->Elements().size();
    viewNode->SetActive(false);
    EXPECT_TRUE(view->Elements().empty());
    // Elements() is empty at once, while the child nodes are counted only after a step.
    Step();
    EXPECT_EQ(list->ChildCount(), 0u);
    inventory.SetAmount("item.coins", 5);  // no element follows the change any more
    viewNode->SetActive(true);
    EXPECT_EQ(view->Elements().size(), count);
    EXPECT_EQ(list->ChildCount(), count);
    // The five coins came while no element existed, so the new element has to read the current
    // amount when it is made.
    EXPECT_EQ(AmountOf(*view->Elements()[0]).GetText(), "x5");
}

TEST_F(UIEconomyTest, TheShopBadgeFollowsTheAlertPurchasesWhileShown) {
    // The cast to a reference throws std::bad_cast if the list is of another type, so wrong
    // content fails here and not later.
    PurchaseAlertSystem alerts(dynamic_cast<const PurchaseAlertCollection&>(List("purchases.alerts")),
                               purchases);
    alerts.Initialize();
    Node& tab = AddRectChild(Canvas(), "ShopTab").GetNode();
    Node& mark = AddRectChild(tab, "Alert").GetNode();
    tab.AddComponent<UINavigationPurchaseAlert>(alerts, mark);
    EXPECT_FALSE(mark.IsActiveSelf());
    video.SetReady(true);
    // No step runs after the video becomes ready, so the mark has to follow the change directly.
    EXPECT_TRUE(mark.IsActiveSelf());

    tab.SetActive(false);
    video.SetReady(false);
    EXPECT_TRUE(mark.IsActiveSelf());  // not followed while hidden
    // The mark is still on from before the tab was hidden; showing the tab has to look at the
    // alerts again to correct it.
    tab.SetActive(true);
    EXPECT_FALSE(mark.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
