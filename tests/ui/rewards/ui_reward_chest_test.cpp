/*
 * Follows a reward chest popup from opening through the reveal to the unlock screens of new cards.
 * The draws are fixed in the card fake, the two reveals write to one shared list, and the unlock
 * screens stay up until a test closes them, so each stage can be checked on its own. A chest is
 * opened through a queue event or directly, and closing the popup ends the event and starts the
 * announcements. A card is unlocked only once its screen has closed.
 */
#include "ui/rewards/ui_reward_chest.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_purchase_button.h"
#include "ui/ui_economy_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Both reveals append to the same list, so it shows their relative order. An opening is logged as
// the name and the number of items, such as "multiple 2", without saying which cards they were.
class RecordingReveal : public IChestReveal {
  public:
    explicit RecordingReveal(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}
    void ResetView() override { _calls.push_back(_name + " reset"); }
    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override {
        _calls.push_back(_name + " " + std::to_string(items.size()));
    }

  private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// Holds each unlock screen until the test closes it.
class UnlockScreens : public IUnitCardUnlockScreens {
  public:
    void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                std::function<void(const std::string&)> onClosed) override {
        shown.push_back(card.Guid());
        _onClosed = std::move(onClosed);
        _guid = card.Guid();
    }
    // The callback is moved out before it runs, because it may show the next card's screen and so
    // store a new callback here. Clearing the member afterwards would lose that one. A screen must
    // be up: calling an empty std::function throws.
    void Close() { std::exchange(_onClosed, nullptr)(_guid); }

    std::vector<std::string> shown;

  private:
    std::function<void(const std::string&)> _onClosed;
    std::string _guid;
};

class RewardChestTest : public UIEconomyTest {
  protected:
    RewardChestTest() {
        cards.material = content.Item("item.dust");
        Node& root = AddRectChild(Canvas(), "UIRewardChest").Stretch().GetNode();
        Node& closeNode = AddImage(root, "Close", {900, 1500}, {120, 120}).GetNode();
        auto& close = closeNode.AddComponent<UIButtonClick>(closeNode.AddComponent<Button>());
        closed = &AddRectChild(root, "Closed").GetNode().AddComponent<Image>();
        open = &AddRectChild(root, "Open").GetNode().AddComponent<Image>();
        Node& buyNode = AddImage(root, "SecondaryPurchase", {540, 300}, {300, 120}).GetNode();
        auto& buy = buyNode.AddComponent<UIButtonClick>(buyNode.AddComponent<Button>());
        Text& price = AddRectChild(buyNode, "Price").GetNode().AddComponent<Text>();
        // Built without a purchase of its own. The popup gives it the chest's purchase when a
        // chest is set.
        secondary = &buyNode.AddComponent<UIPurchaseButton>(
            UIPurchaseButton::Parts{buy, price},
            UIPurchaseButton::Systems{purchases, counts, skipIt, vantor});
        root.SetActive(false);
        popup = &root.AddComponent<UIRewardChest>(
            UIRewardChest::Parts{close, nullptr, *closed, *open, single, multiple, secondary}, cards,
            inventory, analytics, screens);
    }
    ChestPurchaseHolder Holder(int amount) const {
        return {content.database.Find<ChestData>("chest.wood"), amount, std::nullopt};
    }

    std::vector<std::string> calls;
    // Declared after the list because both keep a reference to it, and members are initialised in
    // order of declaration.
    RecordingReveal single{"single", calls}, multiple{"multiple", calls};
    test::FakeChestCards cards;
    UnlockScreens screens;
    EventQueueSystem queue;
    Image* closed = nullptr;
    Image* open = nullptr;
    UIPurchaseButton* secondary = nullptr;
    UIRewardChest* popup = nullptr;
};

TEST_F(RewardChestTest, TheQueueEventPreparesOpensAndRevealsOneChestOrSeveral) {
    // One draw of two copies is still one item to reveal, which is why the log below says "single
    // 1".
    cards.draws = {{content.Card("item.card_mage"), 2, false}};
    queue.ExecuteImmediate(std::make_shared<OpenHeroChestQueueEvent>(*popup, Holder(1)));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(closed->SpriteName(), "chests/wood-closed");
    EXPECT_EQ(open->SpriteName(), "chests/wood-open");
    // Both reveals are reset before one is opened, so nothing from an earlier chest can remain on
    // the side that is not used this time.
    EXPECT_EQ(calls, (std::vector<std::string>{"single reset", "multiple reset", "single 1"}));

    calls.clear();
    cards.draws = {{content.Card("item.card_mage"), 1, false}, {content.Card("item.card_archer"), 1, false}};
    popup->OpenChest(Holder(2));  // again while it is up
    EXPECT_EQ(calls, (std::vector<std::string>{"single reset", "multiple reset", "multiple 2"}));
    // Opening more chests while the popup is up belongs to the same queue event. The event must
    // keep running until the popup closes, or the queue could move on beneath it.
    EXPECT_EQ(queue.RunningEvents(), 1);
    popup->ClosePopup();
    EXPECT_EQ(queue.RunningEvents(), 0);
    // Neither draw was marked as new, so closing announces nothing.
    EXPECT_TRUE(screens.shown.empty());
}

TEST_F(RewardChestTest, TheSecondaryPurchaseIsOfferedOnlyWhileItCanBeBought) {
    popup->SetChest(*content.database.Find<ChestData>("chest.wood"));
    EXPECT_EQ(secondary->GetPurchaseData(), &content.Purchase("purchase.currency"));
    popup->OpenPopup();
    popup->OpenChest(Holder(1));
    EXPECT_FALSE(secondary->GetNode().IsActiveSelf()) << "ten gems, and none held";
    inventory.SetAmount("item.gems", 10);
    // The chest is opened again before the check, now with the 10 gems that the secondary purchase
    // costs.
    popup->OpenChest(Holder(1));
    EXPECT_TRUE(secondary->GetNode().IsActiveSelf());
}

// Two new cards are drawn, archer first. The popup closes at once, and the announcements then run
// as a chain in draw order, one screen at a time.
TEST_F(RewardChestTest, ClosingAnnouncesEachNewCardInTurnAndItsScreenUnlocksIt) {
    cards.draws = {{content.Card("item.card_archer"), 1, true}, {content.Card("item.card_mage"), 1, true}};
    queue.ExecuteImmediate(std::make_shared<OpenHeroChestQueueEvent>(*popup, Holder(2)));
    popup->ClosePopup();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"item.card_archer"}));
    EXPECT_TRUE(cards.unlocked.empty());  // a card is unlocked only when its screen closes
    // One close does two things: it unlocks the archer and brings up the mage's screen, while the
    // mage itself stays locked.
    screens.Close();
    EXPECT_EQ(cards.unlocked, (std::vector<std::string>{"item.card_archer"}));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"item.card_archer", "item.card_mage"}));
    screens.Close();
    EXPECT_EQ(cards.unlocked, (std::vector<std::string>{"item.card_archer", "item.card_mage"}));
    // The chain ends after the last card, with no screen shown twice.
    EXPECT_EQ(screens.shown.size(), 2u);
}

}  // namespace
}  // namespace quorvane::testing
