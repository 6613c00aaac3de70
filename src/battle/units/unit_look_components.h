#pragma once
// Two small parts of a unit template's looks: a part that turns towards the unit's target while it
// attacks or casts, and a part that stays upright whatever its parents do.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quorvane {

class BaseUnit;

class UnitLookDirection : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void Update(float deltaTime) override;

  private:
    BaseUnit* _unit = nullptr;
    float _rotationSpeed = 10;
    glm::quat _initialRotation{1, 0, 0, 0};
    BOOST_DESCRIBE_CLASS(UnitLookDirection, (Component), (), (), (_rotationSpeed))
};

class FreezeGlobalRotation : public Component {
  public:
    void LateUpdate(float deltaTime) override;

  private:
    BOOST_DESCRIBE_CLASS(FreezeGlobalRotation, (Component), (), (), ())
};

}  // namespace quorvane
