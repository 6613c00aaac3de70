#include "core/review/app_review_system.h"

#include "core/fakes/fake_progress.h"
#include "core/review/app_review_service.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct CountingReview final : IAppReviewService {
    int requests = 0;
    void RequestReview() override { ++requests; }
};

class AppReviewTest : public ::testing::Test {
  protected:
    AppReviewTest() { system.Initialize(); }

    testing::FakeStages stages;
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
    system.MarkReviewShown();
    EXPECT_FALSE(system.HasPendingReview());
    EXPECT_TRUE(system.IsReviewShown());
    EXPECT_EQ(service.requests, 0) << "closing the popup asks the platform nothing";
    stages.Unlock(4);
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewTest, ANativeRequestCountsAsShown) {
    stages.Unlock(5);
    system.RequestNativeReview();
    EXPECT_EQ(service.requests, 1);
    EXPECT_TRUE(system.IsReviewShown());
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewTest, ASavedShownFlagKeepsItFromFallingDueAgain) {
    system.LoadData(true);
    stages.Unlock(10);
    EXPECT_FALSE(system.HasPendingReview());
}

TEST(EditorAppReviewService, RecordsTheRequestInTheLog) {
    log::Capture capture;
    EditorAppReviewService().RequestReview();
    EXPECT_TRUE(capture.Contains("[AppReview] RequestReview called in editor — skipping."));
}

}  // namespace
}  // namespace quorvane
