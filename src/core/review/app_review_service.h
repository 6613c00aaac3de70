#pragma once
// The platform's in-app review flow, one implementation per platform. On Android the request first asks the
// store's review library for the review information, then launches the flow with it; either step may fail,
// and a failure is logged and goes no further. The player's rating itself is never reported back. Where
// there is no store to hand over to, the request is only recorded in the log.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

class IAppReviewService {
  public:
    virtual ~IAppReviewService() = default;
    virtual void RequestReview() = 0;
};

// What the store's review library hands back for a launch.
struct ReviewInfo {
    std::string token;
};

// A review manager of the store's review library. Both steps answer later, with the error code's name
// when they failed.
class IReviewManager {
  public:
    virtual ~IReviewManager() = default;
    virtual void RequestReviewFlow(
        std::function<void(std::optional<std::string> error, ReviewInfo info)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info,
                                  std::function<void(std::optional<std::string> error)> done) = 0;
};

class AndroidAppReviewService final : public IAppReviewService {
  public:
    using ManagerFactory = std::function<std::shared_ptr<IReviewManager>()>;
    // A new manager for every request, kept alive until its flow has answered.
    explicit AndroidAppReviewService(ManagerFactory createManager)
        : _createManager(std::move(createManager)) {}
    void RequestReview() override;

  private:
    ManagerFactory _createManager;
};

class IOSAppReviewService final : public IAppReviewService {
  public:
    void RequestReview() override;
};

class EditorAppReviewService final : public IAppReviewService {
  public:
    void RequestReview() override;
};

// The review library of a build without a store: both steps succeed at once, and are recorded in the log.
class LoggedReviewManager final : public IReviewManager {
  public:
    void RequestReviewFlow(
        std::function<void(std::optional<std::string> error, ReviewInfo info)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info,
                          std::function<void(std::optional<std::string> error)> done) override;
};

}  // namespace quorvane
