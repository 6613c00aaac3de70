#pragma once
// An assassin's opening move: when its turn comes (AssassinJumpIterator), it vanishes in a puff and lands
// on the enemy furthest along its line, locks onto it and strikes at once. The time of the jump opens the
// shadowstep window of the damage formula. With no living enemy it stays where it is.

#include "battle/combat/ability_damage_applier.h"
#include "engine/content/ref.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <limits>

namespace quorvane {

class AssassinJumpIterator;
class BaseUnit;
class ParticlePoolContainer;
struct NodeTemplate;

class FurthestEnemyJump : public Component, public IShadowstepJump {
  public:
    static constexpr int JumpParticlePoolSize = 5;

    // Once per clone, before its first life.
    void Inject(AssassinJumpIterator& assassinJumpIterator, ParticlePoolContainer& particlePoolContainer);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Jump();
    float LastJumpTime() const override { return _lastJumpTime; }

  private:
    Ref<NodeTemplate> _jumpParticlePrefab;
    BaseUnit* _unit = nullptr;
    AssassinJumpIterator* _assassinJumpIterator = nullptr;
    ParticlePoolContainer* _particlePoolContainer = nullptr;
    float _lastJumpTime = -std::numeric_limits<float>::infinity();
    BOOST_DESCRIBE_CLASS(FurthestEnemyJump, (Component), (), (), (_jumpParticlePrefab))
};

}  // namespace quorvane
