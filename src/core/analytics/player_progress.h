#pragma once
// What the services of this layer read of the player's progress. The stage, level, install and endless
// systems of the rules supply these; the services here only ask and listen, so they can be tested and
// reported on without a single stage.

#include "engine/base/event.h"

#include <string>

namespace quorvane {

class IStageProgress {
  public:
    virtual ~IStageProgress() = default;
    // Of the normal mode.
    virtual int LastAvailableIndex() const = 0;
    virtual int SelectedIndex() const = 0;
    virtual int AttemptIndex() const = 0;
    virtual bool IsHardMode() const = 0;
    // 0 to 1 of the stage run in progress.
    virtual float MissionProgress() const = 0;
    virtual bool WasLastStageVictory() const = 0;

    virtual Event<>& OnLastAvailableIndexChanged() = 0;
    virtual Event<>& OnStageStarted() = 0;
    virtual Event<float>& OnStageAbandoned() = 0;  // the completion rate
    virtual Event<float>& OnStageFinished() = 0;   // raised before the attempt is counted
};

class IPlayerInstall {
  public:
    virtual ~IPlayerInstall() = default;
    // Empty when unknown.
    virtual std::string InstallVersion() const = 0;
    virtual int DaysSinceInstall() const = 0;
};

class IPlayerLevel {
  public:
    virtual ~IPlayerLevel() = default;
    virtual int LevelIndex() const = 0;
};

class IEndlessRunProgress {
  public:
    virtual ~IEndlessRunProgress() = default;
    virtual bool IsEndlessRun() const = 0;
    virtual int CycleNumber() const = 0;
    virtual int RunAttempt() const = 0;
    virtual int WaveReached() const = 0;
};

struct AnalyticsItemInfo;

class IInventoryEvents {
  public:
    virtual ~IInventoryEvents() = default;
    // The item's analytics fields and its new amount.
    virtual Event<const AnalyticsItemInfo&, int>& OnItemAmountChanged() = 0;
};

}  // namespace quorvane
