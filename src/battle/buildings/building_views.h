#pragma once
// The views a building carries, as the building sees them: its health bar, its level badge and its
// floating stat-change texts. They are parts of the building's template that the interface supplies; a
// building finds the first of each below it, and simply goes without those it lacks.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class BaseBuilding;
class Node;
class Scene;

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

// What makes a building's views: the battle scene's interface, as a scene service. A scene without one
// (a fight with no screen) leaves its buildings without views.
class IBuildingViewsFactory {
  public:
    virtual ~IBuildingViewsFactory() = default;
    // Adds the views to the node of a building's template, before the building looks for them.
    virtual void AddViews(Node& node) = 0;
};

// Marks where a building's template wants its views: when the clone comes alive, the scene's views
// factory adds them to this node. A building made before the scene had a factory (the castle, which the
// battle's world makes ahead of the interface) gets them once the factory comes (`AddMissingViews`).
class BuildingViewsSlot : public Component {
  public:
    void OnCreated() override;
    // Once per slot: a slot that has its views keeps them.
    void AddViews(IBuildingViewsFactory& factory);
    // Every slot of the scene still without views gets them from the factory.
    static void AddMissingViews(Scene& scene, IBuildingViewsFactory& factory);

  private:
    bool _hasViews = false;
    BOOST_DESCRIBE_CLASS(BuildingViewsSlot, (Component), (), (), ())
};

}  // namespace quorvane
