#pragma once
// The views a building carries, as the building sees them: its health bar, its level badge and its
// floating stat-change texts. They are parts of the building's template that the interface supplies; a
// building finds the first of each below it, and simply goes without those it lacks.

#include <string>

namespace quorvane {

class BaseBuilding;

class IBuildingHealthIndicator {
  public:
    virtual ~IBuildingHealthIndicator() = default;
    virtual void Initialize(BaseBuilding& building) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class IBuildingLevelIndicator {
  public:
    virtual ~IBuildingLevelIndicator() = default;
    virtual void Initialize(BaseBuilding& building) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IBuildingStatChangeDisplay {
  public:
    virtual ~IBuildingStatChangeDisplay() = default;
    virtual void Initialize(BaseBuilding& building) = 0;
    // While changes wait in its queue, one is being shown, or a text is still moving.
    virtual bool HasQueuedChanges() const = 0;
    // A line for an item the building granted: its title and the amount. A display without resource
    // lines shows nothing for it.
    virtual void QueueResourceChange(const std::string& /*itemTitle*/, int /*amount*/) {}
};

}  // namespace quorvane
