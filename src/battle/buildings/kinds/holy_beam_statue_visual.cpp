/*
 * Moves a statue and its effects in step with the building's main ability. During a fight the
 * cooldown ticks lift the statue and light the glow shortly before the cast, the cast start makes
 * sure both have happened, and the cast end schedules a landing after a delay. Rise, hover and
 * landing share one motion handle, and _isFlying tells which way the statue last went. Leaving the
 * fight lands it at once, while disabling puts it back without a tween.
 */
#include "battle/buildings/kinds/holy_beam_statue_visual.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_cooldown.h"
#include "battle/buildings/building_state.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/combat/battle_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <span>

namespace quorvane {
namespace {

// The board is seen from above, so the statue rises up the screen.
constexpr glm::vec3 kUp{0.0f, 0.0f, 1.0f};

// Searches depth first below the root, not the root itself, and returns the first match in child
// order. A node about to be destroyed is not accepted as a match, though its children are still
// searched.
Node* FindDescendant(Node& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Node& child = root.Child(i);
        if (child.Name() == name && !child.IsDestroyPending())
            return &child;
        if (Node* found = FindDescendant(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

void HolyBeamStatueVisual::OnCreated() {
    _building = GetNode().GetComponentInParent<AbilityCastBuilding>();
    _statue = FindDescendant(GetNode(), "Statue");
    _castGlow = FindDescendant(GetNode(), "CastGlow");
    if (Node* rays = FindDescendant(GetNode(), "CastRays"))
        _castRays = rays->GetComponent<ParticleSystem>();
    if (_castGlow != nullptr)
        _castGlow->GetComponentsInChildren(_glowEffects);
    // Every rise and landing is measured from this position, so it has to be taken before the
    // first tween moves the statue.
    if (_statue != nullptr)
        _restPosition = _statue->LocalPosition();
}

void HolyBeamStatueVisual::OnEnabled() {
    if (_building != nullptr)
        _stateChanged = _building->OnBuildingStateChanged.Connect(
            [this](BuildingState state) { OnBuildingStateChanged(state); });
}

void HolyBeamStatueVisual::OnDisabled() {
    _stateChanged.Disconnect();
    UnsubscribeFromAbility();
    // Both hold callbacks or motion that would go on after the component is disabled, so they are
    // killed before the statue is put back; a live tween would move it away again.
    _delayedLanding.Kill();
    _motion.Kill();
    _isFlying = false;
    if (_statue != nullptr)
        _statue->SetLocalPosition(_restPosition);
    StopGlow(true);
}

bool HolyBeamStatueVisual::IsGlowing() const {
    return std::any_of(_glowEffects.begin(), _glowEffects.end(),
                       [](const ParticleSystem* effect) { return effect->IsPlaying(); });
}

void HolyBeamStatueVisual::OnBuildingStateChanged(BuildingState state) {
    // A landing still pending from the last cast would otherwise bring the statue down in a new
    // fight, or repeat the landing done below.
    _delayedLanding.Kill();
    if (state == BuildingState::FIGHT) {
        SubscribeToAbility();
        return;
    }
    UnsubscribeFromAbility();
    Land();
}

void HolyBeamStatueVisual::SubscribeToAbility() {
    // Dropping the old connections first keeps a repeated FIGHT from handling each event twice.
    UnsubscribeFromAbility();
    _ability = _building != nullptr ? _building->MainAbility() : nullptr;
    if (_ability == nullptr)
        return;
    _abilityEvents += _ability->Cooldown().OnCooldownChanged.Connect([this] { OnCooldownTick(); });
    _abilityEvents += _ability->OnCastStart.Connect([this] { OnCastStart(); });
    _abilityEvents += _ability->OnCastEnd.Connect([this] { OnCastEnd(); });
}

void HolyBeamStatueVisual::UnsubscribeFromAbility() {
    _abilityEvents.Clear();
    _ability = nullptr;
}

void HolyBeamStatueVisual::OnCooldownTick() {
    const float timeLeft = _ability->Cooldown().CooldownTime;
    // The rise takes _riseDuration, so starting it when that much cooldown is left has the statue
    // up about when the cast is due. With a rise of 0.5 s, a tick at 0.6 does nothing and one at
    // 0.5 takes off. A pending landing is cancelled because the next cast is already close.
    if (timeLeft <= _riseDuration) {
        _delayedLanding.Kill();
        TakeOff();
    }
    if (timeLeft <= _castGlowLeadTime)
        ShowGlow();
}

// Covers a cast that no late cooldown tick announced; when the statue is already up and glowing,
// the two calls change nothing.
void HolyBeamStatueVisual::OnCastStart() {
    _delayedLanding.Kill();
    TakeOff();
    ShowGlow();
}

void HolyBeamStatueVisual::OnCastEnd() {
    _delayedLanding.Kill();
    // The delay runs on the ability's clock rather than on the tween runner, and killing the
    // earlier call leaves one landing pending at most.
    _delayedLanding = _ability->Clock().DelayedCall(_landDelay, [this] { Land(); });
}

void HolyBeamStatueVisual::TakeOff() {
    auto* tweens = GetScene().Service<TweenRunner>();
    // Ticks keep calling this while the cooldown runs out, and the flag lets only the first one
    // start the rise.
    if (_isFlying || _statue == nullptr || tweens == nullptr)
        return;
    _isFlying = true;
    _motion.Kill();
    // The goal is counted from the rest position, not the current one, so a rise that interrupts a
    // landing still ends at the same height.
    _motion = tweens->Move(*_statue, _restPosition + kUp * _riseHeight, _riseDuration)
                  .SetEase(Ease::OutCubic)
                  .OnComplete([this] { Hover(); });
}

// Up and down about the height the rise ended at, until the statue lands.
void HolyBeamStatueVisual::Hover() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // The swing runs between the end of the rise and _bobHeight above it, and repeats without end,
    // so it has to be killed by a landing or by disabling.
    _motion = tweens->Move(*_statue, _statue->LocalPosition() + kUp * _bobHeight, _bobDuration)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(-1, LoopType::Yoyo);
}

void HolyBeamStatueVisual::ShowGlow() {
    // Keeps the repeated ticks from calling Play again while an effect is still running.
    if (IsGlowing())
        return;
    for (ParticleSystem* effect : _glowEffects)
        effect->Play();
}

void HolyBeamStatueVisual::Land() {
    // The glow and the rays are ended before the flying check, so they go out even when the statue
    // never left its place.
    StopGlow(false);
    FadeRays();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (!_isFlying || tweens == nullptr)
        return;
    _isFlying = false;
    _motion.Kill();
    _motion = tweens->Move(*_statue, _restPosition, _riseDuration).SetEase(Ease::InOutCubic);
}

// The ray stands long after the glow; landing cuts what it has left, so it fades with the statue.
void HolyBeamStatueVisual::FadeRays() {
    if (_castRays == nullptr)
        return;
    const std::size_t count = _castRays->GetParticles(_rayParticles);
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem::Particle& ray = _rayParticles[i];
        // Lifetime counts from birth, so age plus the fade time ends the ray that much later from
        // now. With a fade of 0.5, a ray aged 2 of 5 is cut to 2.5, while one aged 2 of 2.2 keeps
        // 2.2. The minimum also stops a second landing from prolonging a ray already cut.
        ray.lifetime = std::min(ray.lifetime, ray.age + _raysFadeOutDuration);
    }
    // Only the first count entries were filled by this read, so only those are written back.
    _castRays->SetParticles(std::span<const ParticleSystem::Particle>(_rayParticles.data(), count));
}

void HolyBeamStatueVisual::StopGlow(bool clear) {
    for (ParticleSystem* effect : _glowEffects)
        effect->Stop(clear);
}

}  // namespace quorvane
