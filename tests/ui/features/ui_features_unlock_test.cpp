/*
 * Follows a feature from waiting for its unlock to the popup that announces it. The presenter
 * unlocks unannounced features directly and passes the others to the menu navigation, which puts a
 * popup event into the queue. When its turn comes, the popup opens, unlocks the feature after
 * UnlockTime, then either flies its icon to a target from the registry or closes. The tests move
 * time by stepping against the popup's own durations, and write the feature files before the
 * feature system starts, because it loads them.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/features/feature_world.h"
#include "ui/features/feature_views.h"
#include "ui/features/menu_feature_unlock_presenter.h"
#include "ui/features/ui_feature_unlock_target_registry.h"
#include "ui/features/ui_feature_visibility.h"
#include "ui/features/ui_features_unlock_popup.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_navigation_feature.h"
#include "ui/ui_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

// Holds the queue until the test lets it go.
class HoldingEvent final : public IQueueEvent {
  public:
    // Keeps the callback instead of calling it, so the queue sees this event as running until the
    // test calls done. Before the queue has executed the event, done is empty.
    void Execute(std::function<void()> onComplete) override { done = std::move(onComplete); }
    std::function<void()> done;
};

// Features "popup" and "front" (forced to the queue's head) are announced; "silent" has no popup and
// "open" is open from the start, so neither is.
class FeatureUnlockPresentation : public UITest, protected FeatureWorld {
  protected:
    FeatureUnlockPresentation() {
        Write("popup", R"("showPopup": true, "featureUnlockType": "MANUAL")");
        Write("front", R"("showPopup": true, "forceEventQueueInFront": true, "featureUnlockType": "MANUAL")");
        Write("silent", R"("featureUnlockType": "MANUAL")");
        Write("open", R"("showPopup": true, "featureUnlockType": "UNLOCKED")");
        std::filesystem::create_directories(folder.Path("feature_configs"));
        std::ofstream(folder.Path("feature_configs/c.json"))
            << R"({"guid": "features.c", "collection": ["feature.popup", "feature.front", "feature.silent", "feature.open"]})";
        // Loads what was written above, so each file and the collection naming it must be in the
        // folder by now.
        StartFeatures("features.c");
        navigation = &Canvas().AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
        // Of the four arguments only the queue is given, so the tests keep to the feature unlock
        // side of the navigation.
        navigation->Inject(queue, nullptr, nullptr, nullptr);
        popup = &BuildFeaturesUnlockPopup(Canvas(), theme);
        registry = &Canvas().AddComponent<UIFeatureUnlockTargetRegistry>();
        popup->Inject(*features, registry);
        navigation->SetFeatureUnlockPopup(*popup);
        target = &AddImage(Canvas(), "Target", {900, 200}, {100, 100});
    }
    // UITest is the first base and so is destroyed last, after the queue, the theme and
    // FeatureWorld. Switching the canvas off here lets the views go while those still live.
    ~FeatureUnlockPresentation() override { Canvas().SetActive(false); }

    // The fields are pasted as they are into the JSON object, so they must be valid members with
    // no comma at the end. For "silent" the guid becomes "feature.silent" and the title "The
    // silent".
    void Write(const std::string& name, const std::string& fields) {
        std::filesystem::create_directories(folder.Path("features"));
        std::ofstream(folder.Path("features/" + name + ".json"))
            << R"({"guid": "feature.)" << name << R"(", "title": "The )" << name << R"(", )" << fields << "}";
    }
    FeatureItem& Item(const std::string& name) { return *features->GetFeatureItem("feature." + name); }
    // The title of the feature that the popup presents, such as "The front"; it does not tell
    // whether the popup is open.
    std::string Shown() const {
        return popup->GetNode().Find("Content/Title")->GetComponent<Text>()->GetText();
    }
    RectTransform& Icon() const {
        return *popup->GetNode().Find("Content/IconContainer")->GetComponent<RectTransform>();
    }

    Theme theme;
    EventQueueSystem queue;
    UIMenuSceneNavigation* navigation = nullptr;
    UIFeaturesUnlockPopup* popup = nullptr;
    UIFeatureUnlockTargetRegistry* registry = nullptr;
    RectTransform* target = nullptr;
};

TEST_F(FeatureUnlockPresentation, SilentFeaturesUnlockAtOnceAndAnnouncedOnesWaitTheirTurnForcedFirst) {
    // With the queue held, both announcements are waiting before either can open, so the order in
    // which they come out is the queue's choice.
    auto holding = std::make_shared<HoldingEvent>();
    queue.Enqueue(holding);
    // Added before the presenter starts, so Initialize has to pick up what is already pending.
    for (const char* name : {"silent", "popup", "front"})
        features->AddPendingUnlockFeature(Item(name));
    MenuFeatureUnlockPresenter presenter(*navigation, *features);
    presenter.Initialize();
    EXPECT_TRUE(Item("silent").IsUnlocked());
    EXPECT_FALSE(Item("popup").IsUnlocked());
    // The running event counts as well: the held one, "popup" and "front". The silent feature
    // queued nothing.
    EXPECT_EQ(queue.WaitingEvents(), 3u);

    holding->done();
    ASSERT_TRUE(popup->IsOpen());
    // "front" was added after "popup" but goes to the head of the waiting events.
    EXPECT_EQ(Shown(), "The front");
    // No target is registered in this test, so the popup closes soon after the unlock with no
    // flight in between.
    StepSeconds(popup->UnlockTime() + 0.1f);
    EXPECT_TRUE(Item("front").IsUnlocked());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Shown(), "The popup");  // reopened for the next one at once

    // A feature added later is handled the same way.
    features->AddPendingUnlockFeature(Item("open"));
    EXPECT_TRUE(Item("open").IsUnlocked());
    // "popup" is the one left, now being shown; "open" was already unlocked and adds no event.
    EXPECT_EQ(queue.WaitingEvents(), 1u);
    presenter.Dispose();
}

TEST_F(FeatureUnlockPresentation, WithoutAShownTargetThePopupUnlocksAndClosesTheFrameAfter) {
    // The target is registered but switched off, which must count the same as having none.
    target->GetNode().SetActive(false);
    registry->AddTarget("feature.popup", *target);
    navigation->ShowFeatureUnlock(Item("popup"));
    ASSERT_TRUE(popup->IsOpen());
    // Stops just short of the unlock time to show that the feature is not unlocked early; the four
    // frames that follow carry it over the unlock and the closing.
    StepSeconds(popup->UnlockTime() - 0.05f);
    EXPECT_FALSE(Item("popup").IsUnlocked());
    Step(4);
    EXPECT_TRUE(Item("popup").IsUnlocked());
    EXPECT_FALSE(popup->IsOpen());
    // Closing must also complete the queue event, or everything queued behind it would wait
    // forever.
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(FeatureUnlockPresentation, TheIconFliesToTheFirstShownTargetWhichPopsBackAndThePopupResets) {
    RectTransform& hidden = AddImage(Canvas(), "Hidden", {100, 100}, {100, 100});
    hidden.GetNode().SetActive(false);
    // The hidden target is registered first, so the registry has to look at visibility and not
    // just return the first entry.
    registry->AddTarget("feature.popup", hidden);
    registry->AddTarget("feature.popup", *target);
    EXPECT_EQ(registry->TryGetTarget(Item("popup").Data()), target);
    EXPECT_EQ(registry->TryGetTarget(Item("silent").Data()), nullptr);

    // Taken before the popup opens, because the flight moves the icon and the popup must put it
    // back.
    const glm::vec2 start = Icon().AnchoredPosition();
    navigation->ShowFeatureUnlock(Item("popup"));
    StepSeconds(popup->UnlockTime() + 0.05f);
    ASSERT_TRUE(Item("popup").IsUnlocked());
    // About 0.6 seconds after the unlock the icon has reached the target and is hidden, while the
    // popup stays open for the target's pop.
    StepSeconds(0.55f);
    EXPECT_FALSE(Icon().GetNode().IsActiveSelf());  // landed
    EXPECT_TRUE(popup->IsOpen());
    StepSeconds(popup->FlightTime());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FLOAT_EQ(target->GetNode().LocalScale().x, 1.0f);
    // The same icon serves every announcement, so after closing it must be visible again, at its
    // old place and size.
    EXPECT_TRUE(Icon().GetNode().IsActiveSelf());
    EXPECT_EQ(Icon().AnchoredPosition(), start);
    EXPECT_FLOAT_EQ(Icon().GetNode().LocalScale().x, 1.0f);

    navigation->ShowFeatureUnlock(Item("front"));
    // Read before any step: the next showing starts with its content transparent and the frame
    // opaque, with nothing left over from the last one.
    EXPECT_FLOAT_EQ(popup->GetNode().Find("Content")->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup->GetNode().Find("Frame")->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

// The menu's own adapter of a feature for the views that follow it.
class FeatureItemView final : public INavigationFeatureItem {
  public:
    // Passes the item's status event on as one without an argument. The lambda holds this, so the
    // object must stay where it was built.
    explicit FeatureItemView(FeatureItem& item)
        : _item(item),
          _changed(item.OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { changed(); })) {}
    bool IsUnlocked() const override { return _item.IsUnlocked(); }
    Event<>& OnFeatureItemStatusChanged() override { return changed; }
    // Declared before _changed, so it exists when the connection is made and is destroyed only
    // after the connection has gone.
    Event<> changed;

  private:
    FeatureItem& _item;
    Connection _changed;
};

TEST_F(FeatureUnlockPresentation, AGatedViewShowsFromTheMomentItsFeatureUnlocks) {
    FeatureItemView feature(Item("popup"));
    Node& holder = AddRectChild(Canvas(), "Holder").GetNode();
    Node& view = AddRectChild(holder, "View").GetNode();
    // The component sits on the holder and not on the view that it hides, so its own node stays
    // active while the view is off.
    holder.AddComponent<UIFeatureVisibility>(view, &feature);
    EXPECT_FALSE(view.IsActiveSelf());
    features->UnlockFeature(Item("popup"));
    EXPECT_TRUE(view.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
