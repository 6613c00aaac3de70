#pragma once
// What the round's processing needs of the board: its five passes, each run to its completion callback
// (upgrades, processing-phase bonuses, devours, resources, mirrors), and the floating stat-change texts
// over the buildings, which the processing waits out before and after the passes. The board's processors
// and the buildings' views answer these.

#include "engine/base/event.h"

#include <functional>
#include <vector>

namespace quorvane {

class IBoardProcessing {
  public:
    using Done = std::function<void()>;

    virtual ~IBoardProcessing() = default;
    virtual void ProcessUpgrades(Done onComplete) = 0;
    virtual void ProcessBonuses(Done onComplete) = 0;
    virtual void ProcessDevours(Done onComplete) = 0;
    virtual void ProcessResources(Done onComplete) = 0;
    virtual void ProcessMirrors(Done onComplete) = 0;
};

class IStatChangeDisplay {
  public:
    virtual ~IStatChangeDisplay() = default;
    // Raised when the last queued text has played.
    virtual Event<>& OnAllAnimationsComplete() = 0;
};

class IStatChangeDisplays {
  public:
    virtual ~IStatChangeDisplays() = default;
    // The displays of the placed buildings that still have texts queued.
    virtual std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() = 0;
};

}  // namespace quorvane
