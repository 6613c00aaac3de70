#pragma once
// The authored box of a battle scene where straight-flying ability objects may go: a mover releases its
// object once the next step would leave it. It never changes while the scene runs.

#include "battle/environment/world_bounds.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class EnvironmentBounds : public Component {
  public:
    EnvironmentBounds() = default;
    explicit EnvironmentBounds(const WorldBounds& bounds) : _bounds(bounds) {}

    const WorldBounds& Bounds() const { return _bounds; }
    bool IsInsideBounds(const glm::vec3& position) const { return _bounds.Contains(position); }

  private:
    WorldBounds _bounds;
    BOOST_DESCRIBE_CLASS(EnvironmentBounds, (), (), (), (_bounds))
};

}  // namespace quorvane
