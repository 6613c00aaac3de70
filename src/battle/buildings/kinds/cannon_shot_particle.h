#pragma once
// The muzzle effect of a tower: while the board fights, every cast start of the tower's ability plays the
// particle systems under this node; outside fights they stop emitting and let their live particles finish.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class Ability;
class ParticleSystem;
class TowerBuilding;

class CannonShotParticle : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SubscribeToAbility();
    void UnsubscribeFromAbility();
    void PlayShotParticle();
    void StopShotParticle();
    const Ability* SubscribedAbility() const { return _subscribedAbility; }

  private:
    TowerBuilding* _towerBuilding = nullptr;
    std::vector<ParticleSystem*> _particleSystem;
    Ability* _subscribedAbility = nullptr;
    Connection _stateChanged;
    Connection _castStart;
    BOOST_DESCRIBE_CLASS(CannonShotParticle, (Component), (), (), ())
};

}  // namespace quorvane
