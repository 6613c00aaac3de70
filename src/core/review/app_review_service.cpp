/*
 * Starts the review flow through a store manager on Android and only logs elsewhere. The two
 * Android steps are chained: the launch is issued from the first step's callback, with the
 * information it delivered, and only when no error came.
 */
#include "core/review/app_review_service.h"

#include "engine/base/log.h"

namespace quorvane {

void AndroidAppReviewService::RequestReview() {
    std::shared_ptr<IReviewManager> manager = _createManager ? _createManager() : nullptr;
    if (!manager)
        return;
    // Both callbacks capture the shared pointer, because the local one ends when this method
    // returns, while an answer may still be due.
    manager->RequestReviewFlow([manager](std::optional<std::string> error, ReviewInfo info) {
        if (error) {
            log::Error("[AppReview] RequestReviewFlow failed: {}", *error);
            return;
        }
        manager->LaunchReviewFlow(info, [manager](std::optional<std::string> launchError) {
            if (launchError)
                log::Error("[AppReview] LaunchReviewFlow failed: {}", *launchError);
        });
    });
}

void IOSAppReviewService::RequestReview() {
    // The system decides by itself whether to ask, and never says; there is nothing to follow up.
    log::Info("[AppReview] RequestReview handed to the system prompt.");
}

void EditorAppReviewService::RequestReview() {
    log::Info("[AppReview] RequestReview called in editor — skipping.");
}

void LoggedReviewManager::RequestReviewFlow(
    std::function<void(std::optional<std::string> error, ReviewInfo info)> done) {
    log::Info("[AppReview] Review flow requested");
    // Called before this method returns, so with this manager the whole Android chain finishes
    // inside RequestReview.
    if (done)
        done(std::nullopt, ReviewInfo{"local"});
}

void LoggedReviewManager::LaunchReviewFlow(const ReviewInfo& info,
                                           std::function<void(std::optional<std::string> error)> done) {
    log::Info("[AppReview] Review flow launched with {}", info.token);
    if (done)
        done(std::nullopt);
}

}  // namespace quorvane
