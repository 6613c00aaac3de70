#pragma once
// The platform's in-app review flow. Where there is no store to hand over to (the desktop build), the
// request is only recorded in the log.

namespace quorvane {

class IAppReviewService {
  public:
    virtual ~IAppReviewService() = default;
    virtual void RequestReview() = 0;
};

class EditorAppReviewService final : public IAppReviewService {
  public:
    void RequestReview() override;
};

}  // namespace quorvane
