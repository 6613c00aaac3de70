#pragma once
// Turns the application's own events into analytics reports: stage runs started, abandoned, won and lost,
// the first win of normal stage 15, and every change of an item's amount. Lives as long as the
// application. An abandoned run is not reported as failed as well.

#include "engine/base/event.h"

namespace quorvane {

class AppAnalyticsEvents;
class IEndlessRunProgress;
class IInventoryEvents;
class IStageProgress;
class VantorAnalyticsEvents;

class ProjectAnalyticEventsController {
  public:
    static constexpr int MilestoneStage = 15;

    ProjectAnalyticEventsController(VantorAnalyticsEvents& vantor, AppAnalyticsEvents& app,
                                    IStageProgress& stages, IInventoryEvents& inventory,
                                    const IEndlessRunProgress& endless);
    ProjectAnalyticEventsController(const ProjectAnalyticEventsController&) = delete;
    ProjectAnalyticEventsController& operator=(const ProjectAnalyticEventsController&) = delete;

  private:
    void OnStageStarted();
    void OnStageAbandoned(float completionRate);
    void OnStageFinished(float completionRate);

    VantorAnalyticsEvents& _vantor;
    AppAnalyticsEvents& _app;
    IStageProgress& _stages;
    const IEndlessRunProgress& _endless;
    bool _isAbandoned = false;
    Connections _connections;
};

}  // namespace quorvane
