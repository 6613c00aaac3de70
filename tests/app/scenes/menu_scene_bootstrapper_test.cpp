#include "app/scenes/menu_scene_bootstrapper.h"

#include "core/fakes/fake_progress.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/event_queue/queue_event.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/popups/ui_base_popup.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

// A queued popup that only records that it ran, and holds the queue until the test completes it.
class RecordingEvent final : public IQueueEvent {
  public:
    explicit RecordingEvent(EventPriority priority) : _priority(priority) {}
    int Priority() const override { return static_cast<int>(_priority); }
    void Execute(std::function<void()> onCompleted) override {
        ++runs;
        complete = std::move(onCompleted);
    }
    int runs = 0;
    std::function<void()> complete;

  private:
    EventPriority _priority;
};

class MenuSceneBootstrapperTest : public ::testing::Test {
  protected:
    MenuSceneBootstrapperTest() {
        scene.Services().Set<RoutineRunner>(&routines);
        navigation.Inject(queue, nullptr, nullptr, nullptr);
        Node& popupNode = scene.CreateNode("UIAppReviewPopup");
        popupNode.SetActive(false);
        Node& close = scene.CreateNode("Close");
        auto& closeClick = close.AddComponent<UIButtonClick>(close.AddComponent<Button>());
        reviewPopup = &popupNode.AddComponent<UIActiveCardInfoPopup>(closeClick);
        navigation.SetPopup(MenuPopup::AppReview, *reviewPopup);
        reviews.Initialize();
    }
    void Frame() {
        ++time.frame;
        scene.RunStarts();
        routines.Step();
    }
    void MakeReviewDue() {
        stages.lastAvailable = config.stageIndexToShowReview;
        stages.lastAvailableChanged();
    }
    MenuSceneBootstrapper& Add() {
        return scene.CreateNode("MenuSceneBootstrapper")
            .AddComponent<MenuSceneBootstrapper>(pendingPage, navigation, reviews);
    }

    FrameTime time;
    Scene scene{"MenuScene", &time};
    RoutineRunner routines{time};
    EventQueueSystem queue;
    UIMenuSceneNavigation& navigation =
        scene.CreateNode("UIMenuSceneNavigation")
            .AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
    quorvane::testing::FakeStages stages;
    AppReviewConfig config{"review.test", 3};
    EditorAppReviewService service;
    AppReviewSystem reviews{stages, config, service};
    MenuNavigationPage pendingPage = MenuNavigationPage::Default;
    UIBasePopup* reviewPopup = nullptr;
};

TEST_F(MenuSceneBootstrapperTest, APendingArenaPageIsAppliedOneFrameAfterTheStartAndOnlyOnce) {
    pendingPage = MenuNavigationPage::Arena;
    Add();
    Frame();
    EXPECT_EQ(pendingPage, MenuNavigationPage::Arena) << "the scene has only just started";
    Frame();
    EXPECT_EQ(pendingPage, MenuNavigationPage::Default);
}

TEST_F(MenuSceneBootstrapperTest, ADueReviewWaitsBehindEverythingElseInTheQueue) {
    MakeReviewDue();
    ASSERT_TRUE(reviews.HasPendingReview());
    auto first = std::make_shared<RecordingEvent>(EventPriority::Normal);
    queue.Enqueue(first);  // running: the review queues behind it
    Add();
    Frame();
    Frame();
    EXPECT_EQ(queue.WaitingEvents(), 2u) << "the running event and the rating popup behind it";
    EXPECT_FALSE(reviewPopup->IsOpen());
    auto later = std::make_shared<RecordingEvent>(EventPriority::Normal);
    queue.Enqueue(later);
    first->complete();
    EXPECT_EQ(later->runs, 1) << "a NORMAL event queued later still goes ahead of the LOW review";
    EXPECT_FALSE(reviewPopup->IsOpen());
    later->complete();
    EXPECT_TRUE(reviewPopup->IsOpen());
}

TEST_F(MenuSceneBootstrapperTest, NoReviewIsAskedForWhenNoneIsDueOrItWasShown) {
    Add();
    Frame();
    Frame();
    EXPECT_FALSE(reviewPopup->IsOpen());

    MakeReviewDue();
    reviews.MarkReviewShown();
    Add();
    Frame();
    Frame();
    EXPECT_FALSE(reviewPopup->IsOpen());
}

}  // namespace
}  // namespace quorvane
