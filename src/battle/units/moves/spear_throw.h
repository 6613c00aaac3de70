#pragma once
// A thrower's opening volley of every round: at each round start, after its authored delay of game time,
// the unit throws its main ability's object straight down the field (towards the enemy's side), aimed at
// nobody. Its ability's cooldown and cast are left alone, so it fights on as before. A throw still waiting
// when the unit leaves play is dropped.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class AbilityObjectPoolContainer;
class BaseUnit;
class IRoundEventProvider;

class SpearThrow : public Component {
  public:
    static constexpr glm::vec3 PLAYER_FORWARD{0, 0, 1};
    static constexpr glm::vec3 ENEMY_FORWARD{0, 0, -1};

    // Once per clone, before its first life; without a round signal it never throws.
    void Inject(IRoundEventProvider* roundEventProvider,
                AbilityObjectPoolContainer& abilityObjectPoolContainer);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Throw();

  private:
    void OnRoundStarted();

    float _throwDelay = 0;
    BaseUnit* _unit = nullptr;
    IRoundEventProvider* _roundEventProvider = nullptr;
    AbilityObjectPoolContainer* _abilityObjectPoolContainer = nullptr;
    Connection _roundStarted;
    TweenHandle _pendingThrow;
    BOOST_DESCRIBE_CLASS(SpearThrow, (Component), (), (), (_throwDelay))
};

}  // namespace quorvane
