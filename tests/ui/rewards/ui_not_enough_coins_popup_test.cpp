/*
 * Drives the popup that offers a way out when a price is short of coins alone, over a scene built
 * by hand with a wallet of 100 coins and 1 gem. The tests set the wallet or the shop lock, ask for
 * a price, and once the popup is open tap its buttons by canvas position. Whether the gems held
 * cover the missing coins decides between buy mode and the way to the shop. Analytics and shop
 * calls go into one shared list, so their order is checked as well as their content.
 */
#include "ui/rewards/ui_not_enough_coins_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/coins_for_gems.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_economy_fixture.h"

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class MenuActions : public INotEnoughCoinsActions {
  public:
    void OpenShop() override { calls.push_back("shop"); }
    bool CanOpenShop() const override { return shopOpen; }
    void TrackMonetisationImpression(const std::string& name) override {
        calls.push_back("impression " + name);
    }
    void TrackMonetisationClick(const std::string& name, const std::string& type) override {
        calls.push_back("click " + name + " " + type);
    }
    std::vector<std::string> calls;
    bool shopOpen = true;
};

class NotEnoughCoinsTest : public UIEconomyTest {
  protected:
    NotEnoughCoinsTest() {
        inventory.SetAmount("item.coins", 100);
        // One gem is less than the 2 that the missing 150 coins of Coins(250) cost, so a test that
        // leaves the wallet alone gets the shop mode.
        inventory.SetAmount("item.gems", 1);
        Node& root = AddRectChild(Canvas(), "UINotEnoughCoinsPopup").Stretch().GetNode();
        // The buttons are 120 high and at least 200 apart, so a tap at one button's point cannot
        // reach another.
        const auto button = [&](const char* name, glm::vec2 at) -> UIButtonClick& {
            Node& node = AddImage(root, name, at, {200, 120}).GetNode();
            return node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        };
        const auto text = [&](const char* name) -> Text& {
            return AddRectChild(root, name).GetNode().AddComponent<Text>();
        };
        UINotEnoughCoinsPopup::Parts parts{
            button("Close", {900, 1500}),   text("Title"), text("Description"),
            button("Purchase", {540, 800}), text("Price"), button("Shop", {540, 600}),
            button("Continue", {540, 400})};
        // These pointers are kept past the constructor, so they must refer to the components in
        // the scene and not to the local parts.
        title = &parts.title;
        shopButton = &parts.shopButton.GetNode();
        continueButton = &parts.tapToContinueButton.GetNode();
        description = &parts.description;
        root.SetActive(false);  // built hidden, as a popup is, so that it reports no impression yet
        popup = &root.AddComponent<UINotEnoughCoinsPopup>(parts, exchange, actions);
    }
    Price Coins(int amount) const { return {PriceData(content.Item("item.coins"), amount)}; }

    CoinsForGems exchange{inventory, rewards, content.Item("item.coins"), content.Item("item.gems")};
    MenuActions actions;
    UINotEnoughCoinsPopup* popup = nullptr;
    Text* title = nullptr;
    Text* description = nullptr;
    Node* shopButton = nullptr;
    Node* continueButton = nullptr;
};

// Walks the edges of the opening rule with 100 coins and 10 gems held. A price of 250 coins and 30
// gems is short of both, and 50 coins are short of nothing, so neither opens the popup.
TEST_F(NotEnoughCoinsTest, OnlyAPriceShortOfCoinsAloneCanOpenIt) {
    inventory.SetAmount("item.gems", 10);
    Price both = Coins(250);
    both.push_back(PriceData(content.Item("item.gems"), 30));
    EXPECT_FALSE(popup->CanOpen(both));
    EXPECT_FALSE(popup->CanOpen(Coins(50)));
    both.back().amount = 5;
    // The gem entry now asks 5 of the 10 held, so only coins are missing: 250 - 100 = 150.
    EXPECT_EQ(popup->GetMissingCoins(both), 150);
    // A price equal to the coins held leaves nothing missing, so the popup must refuse it and stay
    // closed.
    EXPECT_FALSE(popup->TryOpen(Coins(100), "shop", nullptr));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(NotEnoughCoinsTest, TooFewGemsSendsThePlayerToTheShop) {
    int shopOpened = 0;
    ASSERT_TRUE(popup->TryOpen(Coins(250), "home", nullptr, [&] { ++shopOpened; }));
    EXPECT_FALSE(popup->IsBuyMode());
    EXPECT_EQ(title->GetText(), "Not enough resources");
    EXPECT_EQ(description->GetText(), "Grab more resources in the Shop!");
    Tap({540, 600});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(shopOpened, 1);
    // The click is reported before the shop opens, and its type is "popup" here but "economy" when
    // gems are spent.
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"impression not_enough_resources",
                                                       "click not_enough_resources popup", "shop"}));
}

TEST_F(NotEnoughCoinsTest, WhileTheShopIsLockedThePlayerCanOnlyGoOn) {
    actions.shopOpen = false;
    int shopOpened = 0;
    ASSERT_TRUE(popup->TryOpen(Coins(250), "home", nullptr, [&] { ++shopOpened; }));
    EXPECT_FALSE(shopButton->IsActiveSelf());
    EXPECT_TRUE(continueButton->IsActiveSelf());
    // Taps where the shop button would be. If hiding it left it tappable, the popup would close
    // and the shop would open despite the lock.
    Tap({540, 600});
    EXPECT_TRUE(popup->IsOpen()) << "the hidden shop button takes no tap";
    Tap({540, 400});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(shopOpened, 0);
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"impression not_enough_resources"}));
}

// The 150 missing coins cost 2 whole gems at 100 coins a gem, and the whole 200 are granted, not
// just the shortfall.
TEST_F(NotEnoughCoinsTest, EnoughGemsBuyTheMissingCoinsRoundedUpToAWholeGem) {
    inventory.SetAmount("item.gems", 2);
    ASSERT_TRUE(popup->TryOpen(Coins(250), "home", nullptr));
    EXPECT_TRUE(popup->IsBuyMode());
    EXPECT_EQ(popup->GemsPrice(), 2);
    EXPECT_EQ(title->GetText(), "Not enough coins");
    EXPECT_EQ(description->GetText(), "Buy missing 150 coins?");
    Tap({540, 800});
    // The gems are gone as soon as the button is tapped, while the coins wait for the presenter to
    // land them. That is why the coin balance is read only after LandAll: 100 + 200 = 300.
    EXPECT_EQ(Held("item.gems"), 0);
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"floating"}));
    presenter.LandAll();
    EXPECT_EQ(Held("item.coins"), 300);
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "coins_for_gems");
    EXPECT_EQ(analytics.tracked[0].event.Placement, "home");
    EXPECT_EQ(actions.calls,
              (std::vector<std::string>{"impression not_enough_coins", "click not_enough_coins economy"}));
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace quorvane::testing
