#pragma once
// Turns a wandering object's heading back into what the camera sees once it has strayed past an edge; it
// moves nothing itself. Past a side edge only the sideways heading is corrected in that frame, so a
// corner turns it over two frames.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class AbilityObject;

class WallBounce : public Component {
  public:
    void OnCreated() override;
    void Update(float deltaTime) override;

  private:
    AbilityObject* _abilityObject = nullptr;
    BOOST_DESCRIBE_CLASS(WallBounce, (Component), (), (), ())
};

}  // namespace quorvane
