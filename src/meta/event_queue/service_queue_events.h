#pragma once
// Queue events that drive services rather than popups: a menu tutorial, the platform's review prompt and
// an interstitial advertisement. Each service is reached through the least this queue needs of it.

#include "meta/event_queue/queue_event.h"

#include <functional>
#include <string>

namespace quorvane {

class IMenuTutorial {
  public:
    virtual ~IMenuTutorial() = default;
    virtual void StartTutorial(std::function<void()> onComplete) = 0;
};

class IAppReviewRequest {
  public:
    virtual ~IAppReviewRequest() = default;
    virtual void RequestNativeReview() = 0;
};

class IInterstitialAds {
  public:
    virtual ~IInterstitialAds() = default;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) = 0;
};

class IInterstitialAdTracker {
  public:
    virtual ~IInterstitialAdTracker() = default;
    virtual void CountInterstitialDisplay() = 0;
};

class StartTutorialQueueEvent : public IQueueEvent {
  public:
    explicit StartTutorialQueueEvent(IMenuTutorial& menuTutorial) : _menuTutorial(menuTutorial) {}
    void Execute(std::function<void()> onComplete) override {
        _menuTutorial.StartTutorial(std::move(onComplete));
    }

  private:
    IMenuTutorial& _menuTutorial;
};

// The platform shows its own prompt, so the queue moves on at once.
class RequestAppReviewQueueEvent : public IQueueEvent {
  public:
    explicit RequestAppReviewQueueEvent(IAppReviewRequest& appReviewSystem)
        : _appReviewSystem(appReviewSystem) {}
    int Priority() const override { return static_cast<int>(EventPriority::Low); }
    void Execute(std::function<void()> onComplete) override;

  private:
    IAppReviewRequest& _appReviewSystem;
};

// Shown only when one is ready; otherwise the queue moves on at once.
class ShowInterstitialQueueEvent : public IQueueEvent {
  public:
    ShowInterstitialQueueEvent(IInterstitialAds& adsService, IInterstitialAdTracker& interstitialAdTracker,
                               std::string placementName)
        : _adsService(adsService),
          _interstitialAdTracker(interstitialAdTracker),
          _placementName(std::move(placementName)) {}
    int Priority() const override { return static_cast<int>(EventPriority::High); }
    void Execute(std::function<void()> onComplete) override;

  private:
    IInterstitialAds& _adsService;
    IInterstitialAdTracker& _interstitialAdTracker;
    std::string _placementName;
};

}  // namespace quorvane
