/*
 * Links the tower's state event to the cast-start event of its main ability. Entering a fight
 * subscribes to the ability, and each cast start then plays the collected particle systems;
 * another state drops the subscription and stops them. The ability is looked up at the time of the
 * fight, not at creation.
 */
#include "battle/buildings/kinds/cannon_shot_particle.h"

#include "battle/abilities/ability.h"
#include "battle/buildings/kinds/tower_building.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/node.h"

namespace quorvane {

void CannonShotParticle::OnCreated() {
    _towerBuilding = GetNode().GetComponentInParent<TowerBuilding>();
    GetNode().GetComponentsInChildren(_particleSystem);
}

void CannonShotParticle::OnEnabled() {
    if (_towerBuilding == nullptr)
        return;
    _stateChanged = _towerBuilding->OnBuildingStateChanged.Connect([this](BuildingState state) {
        if (state == BuildingState::FIGHT) {
            SubscribeToAbility();
            return;
        }
        UnsubscribeFromAbility();
        StopShotParticle();
    });
}

void CannonShotParticle::OnDisabled() {
    _stateChanged.Disconnect();
    UnsubscribeFromAbility();
}

void CannonShotParticle::SubscribeToAbility() {
    Ability* ability = _towerBuilding != nullptr ? _towerBuilding->MainAbility() : nullptr;
    // The ability already followed is left connected, so a repeated FIGHT does not make one cast
    // play the effect twice.
    if (ability == nullptr || ability == _subscribedAbility)
        return;
    UnsubscribeFromAbility();
    _subscribedAbility = ability;
    _castStart = ability->OnCastStart.Connect([this] { PlayShotParticle(); });
}

void CannonShotParticle::UnsubscribeFromAbility() {
    // The pointer is cleared along with the connection; otherwise the check in SubscribeToAbility
    // would take the same ability for one still followed and never reconnect.
    _castStart.Disconnect();
    _subscribedAbility = nullptr;
}

void CannonShotParticle::PlayShotParticle() {
    for (ParticleSystem* particles : _particleSystem)
        particles->Play();
}

void CannonShotParticle::StopShotParticle() {
    for (ParticleSystem* particles : _particleSystem)
        particles->Stop();
}

}  // namespace quorvane
