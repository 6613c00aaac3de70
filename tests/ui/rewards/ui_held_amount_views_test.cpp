/*
 * Runs the amount counter and the price lines against the economy fixture's inventory and item
 * content. Changes are made through the inventory's own calls to set, add and remove amounts, and
 * the views follow them. While shown they count over time, so the tests look at the text both
 * midway and after it settles. The price test goes on to build the same view a second time for
 * another price.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/rewards/ui_inventory_amount_element.h"
#include "ui/rewards/ui_price_view.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

class UIHeldAmountViewsTest : public UIEconomyTest {
  protected:
    // Builds one price entry from an item's guid, looked up in the fixture's content.
    PriceData Line(std::string_view guid, int amount) const { return PriceData(content.Item(guid), amount); }
};

TEST_F(UIHeldAmountViewsTest, ACounterCountsToTheNewAmountAndBouncesWhenItRises) {
    inventory.SetAmount("item.coins", 9500);
    RectTransform& rect = AddRectChild(Canvas(), "Coins");
    Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
    Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
    rect.GetNode().SetActive(false);
    auto& counter = rect.GetNode().AddComponent<UIInventoryAmountElement>(
        inventory, *content.Item("item.coins"), rect, icon, amount);
    rect.GetNode().SetActive(true);
    EXPECT_EQ(icon.SpriteName(), "icons/coins");
    EXPECT_EQ(amount.GetText(), "9500");
    // The counter is given the item itself and not a guid, and reports the guid of that item.
    EXPECT_EQ(counter.ItemGuid(), "item.coins");

    timeScale = 0;
    // Adding 3000 to 9500 gives 12500, which the counter writes as 12.5K.
    inventory.AddAmount("item.coins", 3000);
    Step();
    // The bounce shows from the first step as a scale above 1 and has to be back at exactly 1 when
    // the count ends.
    EXPECT_GT(rect.GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.25f);
    EXPECT_NE(amount.GetText(), "9500");
    EXPECT_NE(amount.GetText(), "12.5K");
    StepSeconds(0.3f);
    EXPECT_EQ(amount.GetText(), "12.5K");
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);

    inventory.SetAmount("item.coins", 100);  // falling: counts down without a bounce
    Step();
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(amount.GetText(), "100");

    rect.GetNode().SetActive(false);
    // 100 less 60 leaves 40. The change happens while the counter is hidden, so it is read afresh
    // on showing.
    inventory.RemoveAmount("item.coins", 60);
    rect.GetNode().SetActive(true);
    EXPECT_EQ(amount.GetText(), "40");
}

TEST_F(UIHeldAmountViewsTest, APriceLineShowsWhatIsHeldInRedWhileItFallsShortAndCountsWhileShown) {
    inventory.SetAmount("item.coins", 100);
    Node& row = AddRectChild(Canvas(), "UIMultiPriceView").GetNode();
    // The view makes its lines through this callable, so the test decides what a line consists of.
    // The text has to be named Amount, because it is looked up by that name below.
    auto& price = row.AddComponent<UIMultiPriceView>(inventory, [](RectTransform& parent) -> UIPriceView& {
        RectTransform& line = AddRectChild(parent.GetNode(), "UIPriceView");
        Image& icon = AddRectChild(line.GetNode(), "Icon").GetNode().AddComponent<Image>();
        Text& text = AddRectChild(line.GetNode(), "Amount").GetNode().AddComponent<Text>();
        return line.GetNode().AddComponent<UIPriceView>(icon, text);
    });
    // The lost item exists in the content, and is dereferenced below, yet it has no icon to point
    // at. It takes index 0 all the same.
    price.Construct({Line("item.lost", 30), Line("item.coins", 250)});
    ASSERT_EQ(price.Lines().size(), 2u);
    Text& coins = *price.Lines()[1]->GetNode().Find("Amount")->GetComponent<Text>();
    EXPECT_EQ(coins.GetText(), "<color=#EA0003>100</color>/250");
    EXPECT_EQ(price.GetIconTransform(*content.Item("item.coins")), &price.Lines()[1]->IconTransform());
    EXPECT_EQ(price.GetIconTransform(*content.Item("item.lost")), nullptr);  // not in the catalogue

    inventory.SetAmount("item.coins", 400);
    // After 0.2 s the count from 100 to 400 is still under way; at 0.9 s it has finished.
    StepSeconds(0.2f);
    EXPECT_NE(coins.GetText(), "400/250");
    StepSeconds(0.7f);
    EXPECT_EQ(coins.GetText(), "400/250");

    row.SetActive(false);
    inventory.SetAmount("item.coins", 250);
    EXPECT_EQ(coins.GetText(), "250/250");  // hidden: at once
    inventory.SetAmount("item.coins", 1234567);
    // 1234567 / 1000 is rounded to one decimal, and the price after the slash is left as it is.
    EXPECT_EQ(coins.GetText(), "1234.6K/250");  // a large balance in the counters' compact form

    // Built again for another price, the old line no longer follows its item.
    price.Construct({Line("item.gems", 5)});
    // The text reference taken above belongs to the line that Construct() replaced, so it must not
    // be read from here on.
    Step();
    inventory.SetAmount("item.coins", 7);
    // One line, not three: a new price replaces the old lines and does not add to them.
    ASSERT_EQ(price.Lines().size(), 1u);
    EXPECT_EQ(price.Lines()[0]->InventoryItemData(), content.Item("item.gems"));
}

}  // namespace
}  // namespace quorvane::testing
