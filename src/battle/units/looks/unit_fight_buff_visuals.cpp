/*
 * Turns two events into an icon animation and a dust effect. The unit's event picks which tracker
 * to listen to, the tracker's event calls Refresh, and Refresh acts only when the state flips
 * between no buff and some buff. ShowIcon and HideIcon share one tween handle, and each kills the
 * running tween before it changes the icon's scale or visibility. Without a TweenRunner the icon
 * appears and disappears with no animation.
 */
#include "battle/units/looks/unit_fight_buff_visuals.h"

#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/base_unit.h"
#include "defs/buildings/effect_modules.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace quorvane {

void UnitFightBuffVisuals::OnCreated() {
    if (_iconRenderer == nullptr)
        if (Node* icon = GetNode().Find("BuffIcon"))
            _iconRenderer = icon->GetComponent<SpriteRenderer>();
    if (_dustParticles == nullptr)
        if (Node* dust = GetNode().Find("BuffDust"))
            _dustParticles = dust->GetComponent<ParticleSystem>();
    _unit = GetNode().GetComponent<BaseUnit>();
    if (_iconRenderer != nullptr) {
        _iconTransform = &_iconRenderer->GetNode();
        // The authored scale is the full size the pop settles at, so it must be read before
        // ShowIcon first sets the scale to zero.
        _defaultScale = _iconTransform->LocalScale();
        _iconTransform->SetActive(false);
    }
    if (_unit != nullptr)
        _buildingRuntimeChanged =
            _unit->OnBuildingRuntimeChanged.Connect([this] { OnBuildingRuntimeChanged(); });
}

void UnitFightBuffVisuals::OnDestroyed() {
    _buildingRuntimeChanged.Disconnect();
    _activeBuffsChanged.Disconnect();
    _tracker = nullptr;
    _iconTween.Kill();
}

float UnitFightBuffVisuals::IconHoldDuration() const {
    // The pop and the shrink count towards _iconDuration: 2 - 0.2 - 0.15 - 0.15 leaves a hold of
    // 1.5 seconds. Below 0.5 the hold is 0 and the icon stays up longer than _iconDuration.
    return std::max(0.0f, _iconDuration - POP_UP_DURATION - POP_DOWN_DURATION - HIDE_DURATION);
}

bool UnitFightBuffVisuals::IsIconVisible() const {
    return _iconTransform != nullptr && _iconTransform->IsActiveSelf();
}

void UnitFightBuffVisuals::OnBuildingRuntimeChanged() {
    // Dropped first, so that buffs of the previous building can no longer refresh this unit.
    _activeBuffsChanged.Disconnect();
    BuildingRuntime* record = _unit->GetBuildingRuntime();
    _tracker = record != nullptr ? &record->FightStartBuffTracker() : nullptr;
    if (_tracker != nullptr)
        _activeBuffsChanged = _tracker->OnActiveBuffsChanged.Connect([this] { Refresh(); });
    // The new tracker may already have a buff running, and a lost one sends no more events, so the
    // state is read at once.
    Refresh();
}

void UnitFightBuffVisuals::Refresh() {
    const bool isActive = _tracker != nullptr && _tracker->IsAnyBuffActive();
    // A second buff that starts while one runs changes nothing here: the icon does not pop again.
    if (isActive == _isBuffActive)
        return;
    _isBuffActive = isActive;
    if (isActive) {
        ShowIcon();
        if (_dustParticles != nullptr)
            _dustParticles->Play();
        return;
    }
    // A unit leaving play drops its sign at once: it is gone before a shrink could be seen.
    if (_tracker == nullptr && _iconTransform != nullptr) {
        _iconTween.Kill();
        _iconTransform->SetActive(false);
    } else {
        HideIcon();
    }
    if (_dustParticles != nullptr)
        _dustParticles->Stop(_tracker == nullptr);
}

void UnitFightBuffVisuals::ShowIcon() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (_iconRenderer == nullptr)
        return;
    // Needs a tracker with at least one active buff; Refresh calls this only when IsAnyBuffActive
    // has said so.
    _iconRenderer->SetSprite(_tracker->ActiveBuffs().front()->Icon().name);
    _iconTween.Kill();
    _iconTransform->SetLocalScale(glm::vec3(0));
    _iconTransform->SetActive(true);
    if (tweens == nullptr) {
        _iconTransform->SetLocalScale(_defaultScale);
        return;
    }
    Sequence& sequence = tweens->CreateSequence();
    sequence
        .Append(tweens->Scale(*_iconTransform, _defaultScale * POP_OVERSHOOT_SCALE, POP_UP_DURATION)
                    .SetEase(Ease::OutQuad))
        .Append(tweens->Scale(*_iconTransform, _defaultScale, POP_DOWN_DURATION).SetEase(Ease::InOutQuad))
        .AppendInterval(IconHoldDuration())
        .Append(tweens->Scale(*_iconTransform, glm::vec3(0), HIDE_DURATION).SetEase(Ease::InQuad))
        .AppendCallback([icon = _iconTransform] { icon->SetActive(false); })
        .SetOwner(*_iconTransform);
    _iconTween = sequence;
}

void UnitFightBuffVisuals::HideIcon() {
    if (_iconTransform == nullptr)
        return;
    _iconTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Once the hold has run out, the sequence has already hidden the icon and there is nothing
    // left to shrink.
    if (!IsIconVisible() || tweens == nullptr) {
        _iconTransform->SetActive(false);
        return;
    }
    Node* icon = _iconTransform;
    _iconTween = tweens->Scale(*icon, glm::vec3(0), HIDE_DURATION)
                     .SetEase(Ease::InQuad)
                     .SetOwner(*icon)
                     .OnComplete([icon] { icon->SetActive(false); });
}

}  // namespace quorvane
