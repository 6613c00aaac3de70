#pragma once
// A rock dropped from the sky: from an offset above its spawn point it falls onto it, damages everything
// within the ability's radius where it lands, shows the hit effect and sound, and lies there a moment
// before going back to its pool.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace quorvane {

class Collider;

class Meteor : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void OnDisabled() override;
    bool HasLanded() const { return _landed; }

    glm::vec3 offset{0.0f, 0.0f, 6.0f};
    float fallDuration = 0.5f;
    float releaseDelay = 0.4f;

  private:
    void Land();

    std::array<Collider*, MaxColliders> _results{};
    glm::vec3 _hitPosition{0.0f};
    AbilityObject* _abilityObject = nullptr;
    TweenHandle _fall;
    bool _landed = false;
    BOOST_DESCRIBE_CLASS(Meteor, (AbilityObjectComponent), (offset, fallDuration, releaseDelay), (), ())
};

}  // namespace quorvane
