#pragma once
// The animator driver of a tower or an ability-cast building: the preparing pose while its ability's
// cooldown runs out and the cast trigger, under the same parameter names as units. It drives the first
// animator under its node; a template without one still fights and simply stays still.

#include "battle/abilities/ability_owner_animation.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class Animator;

class TowerBuildingAnimation : public Component, public IAbilityOwnerAnimation {
  public:
    static constexpr const char* PREPARING_ATTACK = "IsPreparingAttack";
    static constexpr const char* EXECUTING_ATTACK = "ExecutingAttack";

    TowerBuildingAnimation() = default;
    explicit TowerBuildingAnimation(Animator* animator) : _animator(animator) {}

    void OnCreated() override;

    void SetPreparingCastStatus(bool isPreparing) override;
    void TriggerCast() override;

    Animator* GetAnimator() const { return _animator; }

  private:
    Animator* _animator = nullptr;
    BOOST_DESCRIBE_CLASS(TowerBuildingAnimation, (Component), (), (), ())
};

}  // namespace quorvane
