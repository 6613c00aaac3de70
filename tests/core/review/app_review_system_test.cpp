/*
 * Covers when a review request falls due and how the platform services carry it out. The system
 * watches stage unlocks, becomes pending at the configured stage, and stays quiet once a review
 * counts as shown, whether through the popup, a native request or the saved flag. The service
 * tests then read the log, and a scripted manager steps the two-stage Android flow by hand.
 */
#include "core/review/app_review_system.h"

#include "core/fakes/fake_progress.h"
#include "core/review/app_review_service.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quorvane {
namespace {

struct CountingReview final : IAppReviewService {
    int requests = 0;
    void RequestReview() override { ++requests; }
};

class AppReviewTest : public ::testing::Test {
  protected:
    // Initialize runs before each test body, so the unlocks that follow reach a system that is
    // already listening.
    AppReviewTest() { system.Initialize(); }

    testing::FakeStages stages;
    // The number is the stage at which a request falls due, inclusive: stage 2 leaves nothing
    // pending and stage 3 does.
    AppReviewConfig config{"review.test", 3};
    CountingReview service;
    AppReviewSystem system{stages, config, service};
};

TEST_F(AppReviewTest, ARequestFallsDueAtTheConfiguredStageAndIsShownOnce) {
    EXPECT_FALSE(system.IsNativeReviewImmediate());
    stages.Unlock(2);
    EXPECT_FALSE(system.HasPendingReview());
    stages.Unlock(3);
    EXPECT_TRUE(system.HasPendingReview());
    // Marking as shown settles the request for good, so the unlock of stage 4 below does not bring
    // it back.
    system.MarkReviewShown();
    EXPECT_FALSE(system.HasPendingReview());
    EXPECT_TRUE(system.IsReviewShown());
    EXPECT_EQ(service.requests, 0) << "closing the popup asks the platform nothing";
    stages.Unlock(4);
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewTest, ANativeRequestCountsAsShown) {
    // Jumps past stage 3 without stopping there; the native request then reaches the service and
    // settles the pending state in one call.
    stages.Unlock(5);
    system.RequestNativeReview();
    EXPECT_EQ(service.requests, 1);
    EXPECT_TRUE(system.IsReviewShown());
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewTest, ASavedShownFlagKeepsItFromFallingDueAgain) {
    // The flag arrives after Initialize but before any unlock, and it has to hold even far beyond
    // the configured stage.
    system.LoadData(true);
    stages.Unlock(10);
    EXPECT_FALSE(system.HasPendingReview());
}

TEST(AppReviewServices, WithoutAStoreTheRequestIsRecordedInTheLog) {
    log::Capture capture;
    EditorAppReviewService().RequestReview();
    EXPECT_TRUE(capture.Contains("[AppReview] RequestReview called in editor — skipping."));
    IOSAppReviewService().RequestReview();
    EXPECT_TRUE(capture.Contains("[AppReview] RequestReview handed to the system prompt."));
    // The service takes a factory, not a manager, and so gets a manager of its own for the flow.
    AndroidAppReviewService([] { return std::make_shared<LoggedReviewManager>(); }).RequestReview();
    EXPECT_TRUE(capture.Contains("[AppReview] Review flow launched with local"));
    EXPECT_FALSE(capture.Contains("failed"));
}

// Answers each step only when the test says, with the error it was given.
class ScriptedReviewManager final : public IReviewManager {
  public:
    void RequestReviewFlow(std::function<void(std::optional<std::string>, ReviewInfo)> done) override {
        requested = std::move(done);
    }
    void LaunchReviewFlow(const ReviewInfo& info,
                          std::function<void(std::optional<std::string>)> done) override {
        launchedWith = info.token;
        launched = std::move(done);
    }
    // The stored callbacks may own the manager through what they capture, so a callback left in
    // place could keep its own manager alive.
    std::function<void(std::optional<std::string>, ReviewInfo)> requested;
    std::function<void(std::optional<std::string>)> launched;
    std::string launchedWith;
};

TEST(AppReviewServices, AndroidLaunchesTheFlowWithTheRequestedInfoAndLogsAFailedStep) {
    struct Case {
        std::optional<std::string> requestError, launchError;
        const char* expectedLog;
    };
    for (const Case& c :
         {Case{std::nullopt, std::nullopt, nullptr},
          Case{"NO_ERROR_FOUND", std::nullopt, "[AppReview] RequestReviewFlow failed: NO_ERROR_FOUND"},
          Case{std::nullopt, "PLAY_STORE_NOT_FOUND",
               "[AppReview] LaunchReviewFlow failed: PLAY_STORE_NOT_FOUND"}}) {
        SCOPED_TRACE(c.expectedLog != nullptr ? c.expectedLog : "success");
        log::Capture capture;
        // A weak pointer observes the manager without extending its life, which lets the test see
        // exactly when the service lets go of it.
        std::weak_ptr<ScriptedReviewManager> made;
        AndroidAppReviewService service([&] {
            auto manager = std::make_shared<ScriptedReviewManager>();
            made = manager;
            return manager;
        });
        service.RequestReview();
        ASSERT_FALSE(made.expired()) << "kept alive until the flow answers";
        // Moves the callback out of the manager before calling it, so that it is destroyed once
        // the call is over and no longer holds the manager from within. The token info-7 is
        // checked again at the launch.
        std::exchange(made.lock()->requested, nullptr)(c.requestError, ReviewInfo{"info-7"});
        // The launch step exists only after a successful request; after an error the manager must
        // be gone already.
        if (!c.requestError) {
            ASSERT_FALSE(made.expired());
            EXPECT_EQ(made.lock()->launchedWith, "info-7");
            std::exchange(made.lock()->launched, nullptr)(c.launchError);
        }
        // A pending launch would hold the manager.
        EXPECT_TRUE(made.expired())
            << "released once the flow has answered, and not launched after a failure";
        // A failed step leaves its error in the log, while a flow without errors must log nothing
        // at all.
        if (c.expectedLog != nullptr)
            EXPECT_TRUE(capture.Contains(c.expectedLog)) << capture.Text();
        else
            EXPECT_EQ(capture.Text(), "");
    }
}

}  // namespace
}  // namespace quorvane
