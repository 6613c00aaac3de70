/*
 * Runs the queue events that wrap the review prompt, the interstitial and the tutorial against one
 * fake, checking when they let the queue go on. The fake stores the callbacks it is given, so a
 * test decides when an ad closes or a tutorial ends.
 */
#include "meta/event_queue/service_queue_events.h"
#include "meta/event_queue/event_queue_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// One object plays four services, so it is passed twice where an event wants both the ads and the
// tracker. ready starts false, which is the no-ad case.
struct FakeServices : IAppReviewRequest, IInterstitialAds, IInterstitialAdTracker, IMenuTutorial {
    void RequestNativeReview() override { calls.push_back("review"); }
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
        calls.push_back("interstitial " + placement);
        close = std::move(onClosed);
    }
    void CountInterstitialDisplay() override { ++displays; }
    void StartTutorial(std::function<void()> onComplete) override {
        calls.push_back("tutorial");
        finish = std::move(onComplete);
    }
    bool ready = false;
    int displays = 0;
    std::vector<std::string> calls;
    std::function<void()> close, finish;
};

TEST(ServiceQueueEvents, AnInterstitialThatIsNotReadyAndTheReviewPromptLetTheQueueMoveOnAtOnce) {
    FakeServices services;
    EventQueueSystem queue;
    queue.Enqueue(std::make_shared<RequestAppReviewQueueEvent>(services));
    // With no ad ready, the event neither shows nor counts anything and completes inside Execute.
    queue.Enqueue(std::make_shared<ShowInterstitialQueueEvent>(services, services, "menu_return"));
    EXPECT_EQ(services.calls, std::vector<std::string>{"review"});
    EXPECT_EQ(services.displays, 0);
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST(ServiceQueueEvents, AReadyInterstitialIsCountedAndHoldsTheQueueUntilItCloses) {
    FakeServices services;
    services.ready = true;
    EventQueueSystem queue;
    queue.EnqueueFront(std::make_shared<StartTutorialQueueEvent>(services));
    queue.Enqueue(std::make_shared<RequestAppReviewQueueEvent>(services));
    // The tutorial is already running, so this goes ahead of the waiting review. finish() then
    // starts the ad, and close() lets the review through.
    queue.EnqueueFront(std::make_shared<ShowInterstitialQueueEvent>(services, services, "menu_return"));
    services.finish();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"tutorial", "interstitial menu_return"}));
    EXPECT_EQ(services.displays, 1);
    services.close();
    EXPECT_EQ(services.calls.back(), "review");
}

}  // namespace
}  // namespace quorvane
