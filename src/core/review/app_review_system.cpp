/*
 * Marks a review as due from stage index changes and settles it once shown. Only changes are
 * examined, so an index already reached at Initialize waits for the next one.
 */
#include "core/review/app_review_system.h"

#include "core/analytics/player_progress.h"
#include "core/review/app_review_service.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterReviewKinds(KindRegistry& kinds) {
    kinds.Register<AppReviewConfig>();
    kinds.AddFolder<AppReviewConfig>("review");
}

void AppReviewSystem::Initialize() {
    _stageChanged =
        _stageSystem.OnLastAvailableIndexChanged().Connect([this] { OnLastAvailableIndexChanged(); });
}

void AppReviewSystem::MarkReviewShown() {
    _hasPendingReview = false;
    _isReviewShown = true;
}

void AppReviewSystem::RequestNativeReview() {
    _appReviewService.RequestReview();
    // Marked whatever the platform does, since RequestReview returns no outcome.
    MarkReviewShown();
}

void AppReviewSystem::OnLastAvailableIndexChanged() {
    if (_isReviewShown)
        return;
    // At or above, so a jump from 4 to 6 with 5 configured still counts.
    if (_stageSystem.LastAvailableIndex() >= _config.stageIndexToShowReview)
        _hasPendingReview = true;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::AppReviewConfig);
