/*
 * Checks the energy counter: amount over maximum, recovery countdown, counting and bounce
 * animations, and the button that opens the purchase popup. The base fixture assembles the widgets
 * by hand around a view without navigation; the derived one hides that view and adds another that
 * can open popups. Tests change the energy system and read the texts back, stepping frames where a
 * change is animated and calling energy.Tick where the countdown is to be refreshed.
 */
#include "ui/energy/ui_energy_view.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/energy/ui_purchase_energy_popup.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

// Both counters place their purchase button here, so the tap reaches the intended one only while
// the fixture's own counter is hidden.
constexpr glm::vec2 kPurchaseAt{900, 1800};

class EnergyViewTest : public UIEconomyTest {
  protected:
    EnergyViewTest() {
        // Initialized before the view is created, so that the view starts from a full 30/30.
        energy.Initialize();
        Node& root = AddRectChild(Canvas(), "UIEnergyView").Stretch().GetNode();
        icon = &AddRectChild(root, "Icon").GetNode().AddComponent<Image>();
        amount = &AddRectChild(root, "Amount").GetNode().AddComponent<Text>();
        recovery = &AddRectChild(root, "RecoveryTime").GetNode().AddComponent<Text>();
        Node& purchase = AddImage(root, "Purchase", kPurchaseAt, {120, 120}).GetNode();
        UIButtonClick& click = purchase.AddComponent<UIButtonClick>(purchase.AddComponent<Button>());
        landing = &AddRectChild(root, "Landing");
        view = &root.AddComponent<UIEnergyView>(
            UIEnergyView::Parts{*icon, *amount, *recovery, click, *landing}, energy, nullptr, nullptr);
    }
    bool RecoveryShown() const { return recovery->GetNode().IsActiveSelf(); }

    Image* icon = nullptr;
    Text* amount = nullptr;
    Text* recovery = nullptr;
    RectTransform* landing = nullptr;
    UIEnergyView* view = nullptr;
};

TEST_F(EnergyViewTest, AFullCounterShowsItsAmountAndNoRecoveryTime) {
    EXPECT_EQ(icon->SpriteName(), "icons/energy");
    EXPECT_EQ(amount->GetText(), "30/30");
    EXPECT_FALSE(RecoveryShown());
}

TEST_F(EnergyViewTest, ASpendCountsDownAndShowsTheTimeToTheNextUnit) {
    energy.SpendBySession();
    EXPECT_TRUE(RecoveryShown());
    energy.Tick(1.0);
    EXPECT_EQ(recovery->GetText(), "20:00");
    EXPECT_EQ(landing->GetNode().LocalScale().x, 1.0f);  // only a rise bounces
    StepSeconds(0.5f);
    // Half a second in, the label is still counting and shows neither end. It arrives after 1.1
    // seconds in total.
    EXPECT_NE(amount->GetText(), "30/30");
    EXPECT_NE(amount->GetText(), "25/30");
    StepSeconds(0.6f);
    EXPECT_EQ(amount->GetText(), "25/30");

    clock.Advance(TimeSpan::FromSeconds(75));
    energy.Tick(1.0);
    // The countdown follows the clock and not the seconds passed to Tick: 20:00 less 75 seconds is
    // 18:45.
    EXPECT_EQ(recovery->GetText(), "18:45");
}

TEST_F(EnergyViewTest, OneUnitMoreShowsAtOnceAndLargerRisesBounceAndCount) {
    energy.SetAmount(20);
    StepSeconds(1.1f);
    ASSERT_EQ(amount->GetText(), "20/30");
    energy.AddAmount(1);
    // Read without stepping a frame: a rise of one is not counted up.
    EXPECT_EQ(amount->GetText(), "21/30");

    energy.AddAmount(15);
    EXPECT_FLOAT_EQ(landing->GetNode().LocalScale().x, UIEnergyView::kLandingScale);
    // The landing spot is enlarged at once, while the label stays at 21 until frames pass and then
    // reaches 21 + 15 = 36.
    EXPECT_EQ(amount->GetText(), "21/30");
    EXPECT_FALSE(RecoveryShown());  // beyond the maximum nothing recovers
    StepSeconds(1.1f);
    EXPECT_EQ(amount->GetText(), "36/30");
    EXPECT_FLOAT_EQ(landing->GetNode().LocalScale().x, 1.0f);
}

TEST_F(EnergyViewTest, ACapacityExtensionCountsToTheNewAmountOverTheNewMaximum) {
    energy.SpendAmount(18, "test", "test");
    StepSeconds(1.1f);
    ASSERT_EQ(amount->GetText(), "12/30");
    inventory.AddAmount("item.energy_capacity", 5);
    // The item granted above raises the maximum to 35, and this call adds the same 5 to the
    // amount: 12 + 5 = 17.
    energy.ApplyCapacityExtension(5);
    StepSeconds(1.1f);
    EXPECT_EQ(amount->GetText(), "17/35");
}

TEST_F(EnergyViewTest, AHiddenCounterFollowsNothingAndCatchesUpWhenShown) {
    view->GetNode().SetActive(false);
    energy.SpendBySession();
    EXPECT_EQ(amount->GetText(), "30/30");
    view->GetNode().SetActive(true);
    // No frame is stepped after showing, so the view jumps to the current amount instead of
    // counting down to it.
    EXPECT_EQ(amount->GetText(), "25/30");
    EXPECT_TRUE(RecoveryShown());
}

class PurchaseEnergyTest : public EnergyViewTest {
  protected:
    PurchaseEnergyTest() {
        navigation = &Canvas().AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
        Node& node = AddRectChild(Canvas(), "UIPurchaseEnergyPopup").Stretch().GetNode();
        Node& close = AddImage(node, "Close", {900, 1500}, {120, 120}).GetNode();
        UIButtonClick& click = close.AddComponent<UIButtonClick>(close.AddComponent<Button>());
        // Deactivated before the popup component is added, so that the popup starts closed.
        node.SetActive(false);
        popup = &node.AddComponent<UIPurchaseEnergyPopup>(click, nullptr, vantor);
        navigation->SetPopup(MenuPopup::PurchaseEnergy, *popup);
        // A counter that knows the navigation, in place of the fixture's.
        view->GetNode().SetActive(false);
        Node& root = AddRectChild(Canvas(), "UIEnergyViewInMenu").Stretch().GetNode();
        Node& purchase = AddImage(root, "Purchase", kPurchaseAt, {120, 120}).GetNode();
        UIButtonClick& button = purchase.AddComponent<UIButtonClick>(purchase.AddComponent<Button>());
        // Reuses the first view's icon, texts and landing spot; only the button and the navigation
        // differ, and they are all this test needs.
        root.AddComponent<UIEnergyView>(UIEnergyView::Parts{*icon, *amount, *recovery, button, *landing},
                                        energy, nullptr, navigation);
    }
    UIMenuSceneNavigation* navigation = nullptr;
    UIPurchaseEnergyPopup* popup = nullptr;
};

TEST_F(PurchaseEnergyTest, ThePurchaseButtonOpensThePopupWhichReportsItsImpression) {
    Tap(kPurchaseAt);
    ASSERT_TRUE(popup->IsOpen());
    // Makes sure a call was recorded before Last() is read.
    ASSERT_FALSE(sdk.calls.empty());
    EXPECT_EQ(sdk.Last()["action"], "impression");
    EXPECT_EQ(sdk.Last()["name"], "purchase_energy");
}

}  // namespace
}  // namespace quorvane::testing
