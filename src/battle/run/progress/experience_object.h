#pragma once
// One pooled experience pickup: it lies where its enemy left the battle and, in the collection phase,
// flies to the level bar and hands its experience to its manager on arrival. The flight runs in game
// time, so it pauses and speeds up with the battle.

#include "core/pools/pool_element.h"
#include "core/sound/sound_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class ExperienceObjectManager;

class ExperienceObject : public Component, public IPoolElement {
  public:
    void Initialize(int experienceValue, ExperienceObjectManager& manager);
    void StartCollection(const glm::vec3& collectionTarget);
    void CompleteCollection();

    // IPoolElement.
    void OnPoolGet() override;
    void OnPoolRelease() override;

    std::int32_t ExperienceValue() const { return _experienceValue; }
    bool IsFlying() const { return _moveTween.IsActive(); }

  private:
    float _moveSpeed = 5;
    SoundData _collectSound;
    std::int32_t _experienceValue = 0;
    ExperienceObjectManager* _manager = nullptr;
    TweenHandle _moveTween;
    BOOST_DESCRIBE_CLASS(ExperienceObject, (Component), (), (), (_moveSpeed, _collectSound))
};

}  // namespace quorvane
