#pragma once
// A sphere trigger as content writes it, for the contacts of an ability object: its radius and centre are
// authored, and it is always a trigger.

#include "engine/physics/shaped_colliders.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class AbilityTriggerSphere : public SphereCollider {
  public:
    AbilityTriggerSphere() { SetTrigger(true); }
    void OnCreated() override;

    float radius = 0.5f;
    glm::vec3 center{0.0f};

  private:
    BOOST_DESCRIBE_CLASS(AbilityTriggerSphere, (SphereCollider), (radius, center), (), ())
};

}  // namespace quorvane
