#include "core/review/app_review_service.h"

#include "engine/base/log.h"

namespace quorvane {

void EditorAppReviewService::RequestReview() {
    log::Info("[AppReview] RequestReview called in editor — skipping.");
}

}  // namespace quorvane
