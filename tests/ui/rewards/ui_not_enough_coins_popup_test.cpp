#include "ui/rewards/ui_not_enough_coins_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/held_items.h"
#include "ui/ui_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class Held : public IHeldItem {
  public:
    Held(std::string guid, std::int64_t held) : _guid(std::move(guid)), amount(held) {}
    const std::string& Guid() const override { return _guid; }
    const std::string& Icon() const override { return _guid; }
    std::int64_t Amount() const override { return amount; }
    Event<std::int64_t>& OnAmountChanged() override { return changed; }

  private:
    std::string _guid;

  public:
    std::int64_t amount;
    Event<std::int64_t> changed;
};

class Wallet : public IHeldItems, public INotEnoughCoinsActions {
  public:
    IHeldItem* Find(const std::string& guid) override {
        return guid == "item.coins" ? &coins : guid == "item.gems" ? &gems : nullptr;
    }
    void RemoveGems(std::int64_t n) override { gems.amount -= n; }
    void ClaimCoinsForGems(std::int64_t c, std::int64_t g, const std::string& placement) override {
        coins.amount += c;
        calls.push_back(fmt(c, g) + " at " + placement);
    }
    void OpenShop() override { calls.push_back("shop"); }
    void TrackMonetisationImpression(const std::string& name) override {
        calls.push_back("impression " + name);
    }
    void TrackMonetisationClick(const std::string& name, const std::string& type) override {
        calls.push_back("click " + name + " " + type);
    }
    static std::string fmt(std::int64_t c, std::int64_t g) {
        return std::to_string(c) + " coins for " + std::to_string(g) + " gems";
    }
    Held coins{"item.coins", 100}, gems{"item.gems", 1};
    std::vector<std::string> calls;
};

class NotEnoughCoinsTest : public UITest {
  protected:
    NotEnoughCoinsTest() {
        Node& root = AddRectChild(Canvas(), "UINotEnoughCoinsPopup").Stretch().GetNode();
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
        title = &parts.title;
        description = &parts.description;
        root.SetActive(false);  // built hidden, as a popup is, so that it reports no impression yet
        popup = &root.AddComponent<UINotEnoughCoinsPopup>(parts, UINotEnoughCoinsPopup::Settings{}, wallet,
                                                          wallet);
    }
    Wallet wallet;
    UINotEnoughCoinsPopup* popup = nullptr;
    Text* title = nullptr;
    Text* description = nullptr;
};

TEST_F(NotEnoughCoinsTest, OnlyAPriceShortOfCoinsAloneCanOpenIt) {
    wallet.gems.amount = 10;
    EXPECT_FALSE(popup->CanOpen({{"item.coins", 250}, {"item.gems", 30}}));
    EXPECT_FALSE(popup->CanOpen({{"item.coins", 50}}));
    EXPECT_EQ(popup->GetMissingCoins({{"item.coins", 250}, {"item.gems", 5}}), 150);
    EXPECT_FALSE(popup->TryOpen({{"item.coins", 100}}, "shop", nullptr));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(NotEnoughCoinsTest, TooFewGemsSendsThePlayerToTheShop) {
    int shopOpened = 0;
    ASSERT_TRUE(popup->TryOpen({{"item.coins", 250}}, "home", nullptr, [&] { ++shopOpened; }));
    EXPECT_FALSE(popup->IsBuyMode());
    EXPECT_EQ(title->GetText(), "Not enough resources");
    EXPECT_EQ(description->GetText(), "Grab more resources in the Shop!");
    Tap({540, 600});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(wallet.calls, (std::vector<std::string>{"impression not_enough_resources",
                                                      "click not_enough_resources popup", "shop"}));
}

TEST_F(NotEnoughCoinsTest, EnoughGemsBuyTheMissingCoinsRoundedUpToAWholeGem) {
    wallet.gems.amount = 2;
    ASSERT_TRUE(popup->TryOpen({{"item.coins", 250}}, "home", nullptr));
    EXPECT_TRUE(popup->IsBuyMode());
    EXPECT_EQ(popup->GemsPrice(), 2);
    EXPECT_EQ(title->GetText(), "Not enough coins");
    EXPECT_EQ(description->GetText(), "Buy missing 150 coins?");
    Tap({540, 800});
    EXPECT_EQ(wallet.gems.amount, 0);
    EXPECT_EQ(wallet.coins.amount, 300);
    EXPECT_EQ(wallet.calls,
              (std::vector<std::string>{"impression not_enough_coins", "click not_enough_coins economy",
                                        "200 coins for 2 gems at home"}));
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace quorvane::testing
