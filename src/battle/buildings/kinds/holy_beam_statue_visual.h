#pragma once
// The floating statue of a holy-beam caster. While the board fights it follows the building's main
// ability: as the cooldown runs out the statue rises and hovers, a glow gathers just before the cast and
// light rays stand over it, and a little after the cast ends it lands again while the rays fade. Outside
// fights it rests. Every movement runs in game time and ends with the visual.
//
// The template names its parts: the flying "Statue", the "CastGlow" effect and the "CastRays" effect (a
// single long-lived ray particle, often under the glow).

#include "battle/buildings/building_state.h"
#include "engine/base/event.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace quorvane {

class Ability;
class AbilityCastBuilding;
class Node;

class HolyBeamStatueVisual : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsFlying() const { return _isFlying; }
    bool IsGlowing() const;
    const Ability* SubscribedAbility() const { return _ability; }
    const glm::vec3& RestPosition() const { return _restPosition; }

  private:
    void OnBuildingStateChanged(BuildingState state);
    void SubscribeToAbility();
    void UnsubscribeFromAbility();
    void OnCooldownTick();
    void OnCastStart();
    void OnCastEnd();
    void TakeOff();
    void Hover();
    void ShowGlow();
    void Land();
    void FadeRays();
    void StopGlow(bool clear);

    AbilityCastBuilding* _building = nullptr;
    Node* _statue = nullptr;
    Node* _castGlow = nullptr;
    ParticleSystem* _castRays = nullptr;
    float _riseHeight = 0.35f;
    float _riseDuration = 0.9f;
    float _bobHeight = 0.045f;
    float _bobDuration = 1.4f;
    float _raysFadeOutDuration = 0.6f;
    float _castGlowLeadTime = 0.5f;
    float _landDelay = 0.5f;
    std::array<ParticleSystem::Particle, 1> _rayParticles{};
    std::vector<ParticleSystem*> _glowEffects;
    Ability* _ability = nullptr;
    TweenHandle _motion;
    TweenHandle _delayedLanding;
    glm::vec3 _restPosition{0.0f};
    bool _isFlying = false;
    Connection _stateChanged;
    Connections _abilityEvents;
    BOOST_DESCRIBE_CLASS(HolyBeamStatueVisual, (Component), (), (),
                         (_riseHeight, _riseDuration, _bobHeight, _bobDuration, _raysFadeOutDuration,
                          _castGlowLeadTime, _landDelay))
};

}  // namespace quorvane
