/*
 * Runs the feature, hero and card unlock events against one popup that accepts all three, and
 * checks their order, their priorities and their completion. The popup and the closing callbacks
 * write to the same calls list, so its sequence shows when each event filled the popup and when
 * its close was reported. Closing the popup completes the running event, and the queue then starts
 * the next one within the same call.
 */
#include "ui/popups/unlock_queue_events.h"

#include "defs/features/feature_item_data.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_economy_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// An unlock popup of every kind at once, recording what it was given.
class UnlockPopup : public UIBasePopup,
                    public IFeatureUnlockPopup,
                    public ICollectibleUnlockPopup<HeroItemData>,
                    public ICollectibleUnlockPopup<UnitCardItemData> {
  public:
    explicit UnlockPopup(UIButtonClick& close, std::vector<std::string>& calls)
        : UIBasePopup(close), _calls(calls) {}

    void SetFeature(FeatureItem& feature) override { _calls.push_back("feature " + feature.Data().Guid()); }
    void SetItem(const HeroItemData& hero,
                 ICollectibleUnlockPopup<HeroItemData>::OnClosed onClosed) override {
        _calls.push_back("hero " + hero.Guid());
        // The guid is copied into the closure, so reporting the close doesn't depend on the hero
        // reference still being valid.
        _onClosed = [onClosed, guid = hero.Guid()] { onClosed(guid); };
    }
    void SetItem(const UnitCardItemData&,
                 ICollectibleUnlockPopup<UnitCardItemData>::OnClosed onClosed) override {
        _calls.push_back("card");
        // The test's card is default-constructed, so a fixed word stands in for its guid in the
        // list.
        _onClosed = [onClosed] { onClosed("card"); };
    }
    void ClosePopup() override {
        // The callback has to be taken out before the base close, which lets the queue start the
        // next event: that event's SetItem stores a new callback here, and a later exchange would
        // take the wrong one. Clearing it first also means it runs once per SetItem, and a
        // feature, which sets none, reports nothing.
        if (std::function<void()> closed = std::exchange(_onClosed, nullptr))
            closed();
        UIBasePopup::ClosePopup();
    }

  private:
    std::vector<std::string>& _calls;
    std::function<void()> _onClosed;
};

class UnlockQueueEventsTest : public UIEconomyTest {
  protected:
    UnlockQueueEventsTest() {
        RectTransform& rect = AddImage(Canvas(), "UnlockPopup", {540, 960}, {800, 600});
        Node& node = rect.GetNode();
        auto& close = node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        node.SetActive(false);
        popup = &node.AddComponent<UnlockPopup>(close, calls);
    }
    // The content must hold this guid, because the result of Find is dereferenced directly.
    const HeroItemData& Knight() const { return *content.database.Find<HeroItemData>("item.hero_knight"); }

    std::vector<std::string> calls;
    UnlockPopup* popup = nullptr;
    EventQueueSystem queue;
};

TEST_F(UnlockQueueEventsTest, EachEventFillsItsPopupBeforeOpeningItAndCompletesWhenItCloses) {
    FeatureItemData data;
    ReadContext context;
    ASSERT_TRUE(ReadRecord(R"({"guid": "feature.arena", "title": "Arena", "showPopup": true,
                               "featureUnlockType": "LEVEL_REQUIREMENT", "levelIndex": 6})",
                           data, context));
    FeatureItem feature(data, false);
    UnitCardItemData card;
    auto featureEvent = std::make_shared<OpenFeatureUnlockQueueEvent>(*popup, feature);
    auto heroEvent = std::make_shared<OpenHeroUnlockQueueEvent>(
        *popup, Knight(), [this](const std::string& guid) { calls.push_back("closed " + guid); });
    auto cardEvent = std::make_shared<OpenUnitCardUnlockQueueEvent>(
        *popup, card, [this](const std::string& guid) { calls.push_back("closed " + guid); });
    EXPECT_EQ(heroEvent->Priority(), static_cast<int>(EventPriority::Low));
    EXPECT_EQ(cardEvent->Priority(), static_cast<int>(EventPriority::Normal));
    EXPECT_EQ(featureEvent->Priority(), static_cast<int>(EventPriority::Normal));

    queue.Enqueue(heroEvent);  // runs at once: the queue was idle
    queue.Enqueue(featureEvent);
    queue.Enqueue(cardEvent);
    EXPECT_TRUE(popup->IsOpen());
    popup->ClosePopup();  // the NORMAL events were placed ahead of the waiting LOW one, in their order
    // Open again already, now for the feature: the hero's close started the next event before
    // ClosePopup returned.
    EXPECT_TRUE(popup->IsOpen());
    popup->ClosePopup();
    popup->ClosePopup();
    EXPECT_EQ(queue.WaitingEvents(), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"hero item.hero_knight", "closed item.hero_knight",
                                               "feature feature.arena", "card", "closed card"}));
}

TEST_F(UnlockQueueEventsTest, APopupThatIsGoneCompletesAtOnce) {
    auto heroEvent = std::make_shared<OpenHeroUnlockQueueEvent>(*popup, Knight(), [](const std::string&) {});
    // The event is created while the popup exists and run after it has gone; the frame stepped
    // next lets the destruction take effect.
    popup->GetNode().Destroy();
    Step();
    int completed = 0;
    // Executed directly, without a queue. Completion has to be reported even though nothing was
    // shown, since a queue waiting for it would otherwise not move on.
    heroEvent->Execute([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace quorvane::testing
