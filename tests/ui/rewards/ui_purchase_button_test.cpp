/*
 * Checks how a purchase button shows price, slots, cooldown and skip-it token, and what it reports
 * when shown and tapped. The fixture builds the nodes first, then a test calls Make with a
 * purchase from the content, which adds the component under test to the holder node. After that
 * the tests change the inventory, advance the cooldowns or tap, and expect the view to follow
 * without being rebuilt. Analytics are read back from the recorded SDK calls.
 */
#include "ui/rewards/ui_purchase_button.h"
#include "core/formats/time_format.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_economy_fixture.h"

#include <nlohmann/json.hpp>

namespace quorvane::testing {
namespace {

class UIPurchaseButtonTest : public UIEconomyTest {
  protected:
    UIPurchaseButtonTest() {
        // The component sits on this outer node, with the button, cooldown and purchases-left
        // nodes as its children. The button can thus be hidden during a cooldown while the
        // cooldown text beside it stays visible.
        holder = &AddRectChild(Canvas(), "UIPurchaseButton").Stretch().GetNode();
        RectTransform& rect = AddImage(*holder, "Button", center, {300, 120});
        Button& engineButton = rect.GetNode().AddComponent<Button>();
        button = &rect.GetNode().AddComponent<UIButtonClick>(engineButton);
        price = &AddRectChild(rect.GetNode(), "Price").GetNode().AddComponent<Text>();
        icon = &AddRectChild(rect.GetNode(), "PriceIcon").GetNode().AddComponent<Image>();
        skipItMark = &AddRectChild(rect.GetNode(), "SkipIt").GetNode();
        alert = &AddRectChild(rect.GetNode(), "Alert").GetNode();
        cooldown = &AddRectChild(*holder, "Cooldown").GetNode();
        cooldownText = &cooldown->AddComponent<Text>();
        left = &AddRectChild(*holder, "Left").GetNode();
        leftText = &left->AddComponent<Text>();
    }

    // Call it after setting whatever the first display should depend on, such as a ready video,
    // and once per test, since it adds a component to the shared holder.
    UIPurchaseButton& Make(std::string_view guid) {
        UIPurchaseButton::Parts parts{*button, *price};
        parts.background = rect().GetNode().GetComponent<Image>();
        parts.priceIcon = icon;
        parts.skipItMark = skipItMark;
        parts.cooldownContainer = cooldown;
        parts.cooldownText = cooldownText;
        parts.purchasesLeftContainer = left;
        parts.purchasesLeftText = leftText;
        parts.alertMark = alert;
        parts.purchase = &content.Purchase(guid);
        return holder->AddComponent<UIPurchaseButton>(
            parts, UIPurchaseButton::Systems{purchases, counts, skipIt, vantor});
    }
    RectTransform& rect() const { return *button->GetNode().GetComponent<RectTransform>(); }
    // Returns copies of the matching UI events in the order they were sent, so back() is the
    // latest. Reading a key of a const Json needs that key to exist: every recorded call must have
    // "event", but "action" is read only for UI events.
    std::vector<Json> Monetisation(std::string_view action) const {
        std::vector<Json> found;
        for (const Json& call : sdk.calls)
            if (call["event"] == "ui" && call["action"] == action)
                found.push_back(call);
        return found;
    }

    const glm::vec2 center{540, 900};
    Node* holder = nullptr;
    UIButtonClick* button = nullptr;
    Text* price = nullptr;
    Image* icon = nullptr;
    Node* skipItMark = nullptr;
    Node* alert = nullptr;
    Node* cooldown = nullptr;
    Text* cooldownText = nullptr;
    Node* left = nullptr;
    Text* leftText = nullptr;
};

// Three purchases at 0, 10 and 20 seconds use up all slots. The cooldown shown must be that of the
// slot that frees first, not of the one used last.
TEST_F(UIPurchaseButtonTest, SlotsCountDownToTheCooldownOfTheShortestWait) {
    UIPurchaseButton& view = Make("purchase.slots3");
    EXPECT_EQ(Monetisation("impression").size(), 1u);
    EXPECT_EQ(rect().GetNode().GetComponent<Image>()->SpriteName(), "ui/free");
    EXPECT_TRUE(left->IsActiveSelf());
    EXPECT_EQ(leftText->GetText(), "Left: 3");
    EXPECT_FALSE(cooldown->IsActiveSelf());

    int bought = 0;
    Connection connection = view.OnPurchaseSuccessful.Connect([&] { ++bought; });
    Tap(center);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Held("item.coins"), 10);
    EXPECT_EQ(leftText->GetText(), "Left: 2");
    // Two slots are still free, so the first purchase must leave the button usable at once.
    EXPECT_TRUE(button->IsActionable());
    EXPECT_TRUE(button->IsInteractable());
    const std::vector<Json> clicks = Monetisation("click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["name"], "slots3");
    EXPECT_EQ(clicks[0]["type"], "economy");

    cooldowns.Tick(10.0);
    Tap(center);
    cooldowns.Tick(10.0);
    Tap(center);
    EXPECT_EQ(bought, 3);
    // With no slot left the button gives way to the cooldown. Its alert is a child of the hidden
    // button, yet its own flag must be off too, because IsActiveSelf ignores the parent.
    EXPECT_FALSE(button->GetNode().IsActiveSelf());
    EXPECT_TRUE(cooldown->IsActiveSelf());
    EXPECT_FALSE(left->IsActiveSelf());
    EXPECT_FALSE(alert->IsActiveSelf());
    // A slot waits 60 seconds and the first was used 20 seconds ago, so 60 - 20 = 40 remain.
    EXPECT_EQ(cooldownText->GetText(), ToCooldownString(TimeSpan(0, 0, 40)));  // the first slot's wait
    cooldowns.Tick(1.0);
    EXPECT_EQ(cooldownText->GetText(), ToCooldownString(TimeSpan(0, 0, 39)));

    // This is 61 seconds after the first purchase and 51 after the second, so just one slot is
    // free again, hence "Left: 1".
    cooldowns.Tick(40.0);
    EXPECT_TRUE(button->GetNode().IsActiveSelf());
    EXPECT_FALSE(cooldown->IsActiveSelf());
    EXPECT_EQ(leftText->GetText(), "Left: 1");
}

TEST_F(UIPurchaseButtonTest, AHeldTokenMarksAVideoPurchaseInPlaceOfItsPriceIcon) {
    video.SetReady(true);
    Make("purchase.video");
    EXPECT_FALSE(skipItMark->IsActiveSelf());
    EXPECT_TRUE(icon->GetNode().IsActiveSelf());
    EXPECT_EQ(icon->SpriteName(), "icons/video");
    EXPECT_FALSE(left->IsActiveSelf());  // a single slot without a limit

    // The token arrives after the button was built, so the swap of icon and mark shows that the
    // view follows inventory changes. Exactly one of the two is visible at a time.
    inventory.SetAmount("item.skip_it", 1);
    EXPECT_TRUE(skipItMark->IsActiveSelf());
    EXPECT_FALSE(icon->GetNode().IsActiveSelf());
    Tap(center);
    EXPECT_EQ(Monetisation("click").back()["type"], "skip_it");
    EXPECT_EQ(Held("item.gems"), 1);
}

TEST_F(UIPurchaseButtonTest, AnUnaffordablePurchaseRefusesAndTheImpressionWaitsForTheNextShowing) {
    Make("purchase.currency");
    EXPECT_FALSE(button->IsActionable());
    EXPECT_FALSE(alert->IsActiveSelf());
    Tap(center);
    // A refused tap must not count as a click, or the analytics would report purchases that could
    // not be made.
    EXPECT_TRUE(Monetisation("click").empty());
    inventory.SetAmount("item.gems", 10);
    EXPECT_TRUE(button->IsActionable());
    EXPECT_TRUE(alert->IsActiveSelf());

    holder->SetActive(false);
    holder->SetActive(true);
    // One impression came from Make and one from this showing. Becoming affordable while visible
    // added none, otherwise there would be 3.
    EXPECT_EQ(Monetisation("impression").size(), 2u);
    Tap(center);
    EXPECT_EQ(Held("item.coins"), 100);
    EXPECT_EQ(Held("item.gems"), 0);
    // The purchase took all 10 gems, so the button must refuse again straight away.
    EXPECT_FALSE(button->IsActionable());
}

}  // namespace
}  // namespace quorvane::testing
