/*
 * Checks the views that show how much of an item is held, against a small fake inventory behind
 * the item interfaces. A change goes from the fake's Set() through its event to the view, which
 * counts its text towards the new amount while shown. A hidden view does not animate: its text is
 * right as soon as it is read or shown again. The checks therefore fall before, during and after
 * each count.
 */
#include "ui/rewards/held_items.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/rewards/ui_inventory_amount_element.h"
#include "ui/rewards/ui_price_view.h"
#include "ui/ui_fixture.h"

#include <map>

namespace quorvane::testing {
namespace {

class FakeItem : public IHeldItem {
  public:
    FakeItem(std::string guid, std::string icon, std::int64_t amount)
        : _guid(std::move(guid)), _icon(std::move(icon)), _amount(amount) {}
    const std::string& Guid() const override { return _guid; }
    const std::string& Icon() const override { return _icon; }
    std::int64_t Amount() const override { return _amount; }
    Event<std::int64_t>& OnAmountChanged() override { return _changed; }
    // The amount is stored before the event is raised, so a listener that reads Amount() instead
    // of the argument sees the same value.
    void Set(std::int64_t amount) {
        _amount = amount;
        _changed.Raise(amount);
    }

  private:
    std::string _guid, _icon;
    std::int64_t _amount;
    Event<std::int64_t> _changed;
};

class FakeInventory : public IHeldItems {
  public:
    // Every guid but that of the coins gives null, which lets a test ask for an item the inventory
    // does not know.
    IHeldItem* Find(const std::string& guid) override { return guid == coins.Guid() ? &coins : nullptr; }
    FakeItem coins{"item.coins", "icons/coin", 9500};
};

TEST_F(UITest, ACounterCountsToTheNewAmountAndBouncesWhenItRises) {
    FakeInventory inventory;
    RectTransform& rect = AddRectChild(Canvas(), "Coins");
    Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
    Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
    // The node is hidden while the component is added and shown afterwards, and the icon and
    // amount are checked only then.
    rect.GetNode().SetActive(false);
    rect.GetNode().AddComponent<UIInventoryAmountElement>(inventory, "item.coins", rect, icon, amount);
    rect.GetNode().SetActive(true);
    EXPECT_EQ(icon.SpriteName(), "icons/coin");
    EXPECT_EQ(amount.GetText(), "9500");

    // With the time scale at zero the count and bounce must still run, so they cannot depend on
    // scaled game time.
    timeScale = 0;
    inventory.coins.Set(12500);
    Step();
    EXPECT_GT(rect.GetNode().LocalScale().x, 1.0f);
    // A quarter of a second in, the text is between 9500 and 12500; after 0.3 s more it has
    // settled.
    StepSeconds(0.25f);
    EXPECT_NE(amount.GetText(), "9500");
    EXPECT_NE(amount.GetText(), "12.5K");
    StepSeconds(0.3f);
    EXPECT_EQ(amount.GetText(), "12.5K");
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);

    inventory.coins.Set(100);  // falling: counts down without a bounce
    Step();
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(amount.GetText(), "100");

    rect.GetNode().SetActive(false);
    inventory.coins.Set(40);
    rect.GetNode().SetActive(true);
    // No step runs after showing, so the amount changed while hidden has to appear at once,
    // without a count from 100.
    EXPECT_EQ(amount.GetText(), "40");
}

TEST_F(UITest, APriceLineShowsWhatIsHeldInRedWhileItFallsShortAndCountsWhileShown) {
    FakeInventory inventory;
    inventory.coins.Set(100);
    Node& row = AddRectChild(Canvas(), "UIMultiPriceView").GetNode();
    auto& price = row.AddComponent<UIMultiPriceView>(inventory, [](RectTransform& parent) -> UIPriceView& {
        RectTransform& line = AddRectChild(parent.GetNode(), "UIPriceView");
        Image& icon = AddRectChild(line.GetNode(), "Icon").GetNode().AddComponent<Image>();
        Text& text = AddRectChild(line.GetNode(), "Amount").GetNode().AddComponent<Text>();
        return line.GetNode().AddComponent<UIPriceView>(icon, text);
    });
    // The gems are unknown to the inventory but still get a line, so the coins are at index 1.
    price.Construct({{"item.gems", 30}, {"item.coins", 250}});
    ASSERT_EQ(price.Lines().size(), 2u);
    Text& coins = *price.Lines()[1]->GetNode().Find("Amount")->GetComponent<Text>();
    // Only the held part is coloured, and only while it is below the price: 100 of 250 is red,
    // while 250 of 250 is already enough.
    EXPECT_EQ(coins.GetText(), "<color=#EA0003>100</color>/250");
    EXPECT_EQ(price.GetIconTransform("item.coins"), &price.Lines()[1]->IconTransform());
    EXPECT_EQ(price.GetIconTransform("item.gems"), nullptr);  // not in the catalogue

    inventory.coins.Set(400);
    StepSeconds(0.2f);
    EXPECT_NE(coins.GetText(), "400/250");
    StepSeconds(0.7f);
    EXPECT_EQ(coins.GetText(), "400/250");

    row.SetActive(false);
    inventory.coins.Set(250);
    EXPECT_EQ(coins.GetText(), "250/250");  // hidden: at once
}

}  // namespace
}  // namespace quorvane::testing
