/*
 * Sets up the castle's health from given statistics and plays the feedback for hits and heals.
 * Initialize builds the base building and then connects OnHit to the health's damage event, so
 * hits get a reaction only after it has run. OnHit fans out to the number view, sound, model
 * shake, camera shake and screen flash, and each is skipped when its collaborator is absent. Of
 * the three ways to restore health here, only RestoreHealthToMax goes through ShowHeal.
 */
#include "battle/buildings/castle.h"

#include "battle/buildings/shake_offset.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_factory.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/building_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_targets.h"

namespace quorvane {

void Castle::OnCreated() {
    BaseBuilding::OnCreated();
    // Nodes are looked up by name only when still unset, so a node assigned earlier is kept.
    if (_castleTransform == nullptr)
        _castleTransform = GetNode().Find(CastleTransformNodeName);
    if (_healParticles == nullptr)
        _healParticles = GetNode().Find(HealParticlesNodeName);
}

void Castle::Inject(IDamageNumbers* damageNumbers, ShakeOffset* cameraShake) {
    _uiDamageView = damageNumbers;
    _cameraShake = cameraShake;
}

// The identifier and the resolved object are set together, so the reference does not name one card
// while pointing to another.
void Castle::SetCastleData(const CastleBuildingData& data) {
    _castleBuildingData.SetGuid(data.Guid());
    _castleBuildingData.SetTarget(&data);
}

void Castle::SetDamageFlash(Node* canvas, IFadable* flash) {
    _damageFlashCanvas = canvas;
    _damageFlash = flash;
}

void Castle::Initialize(float hp, float armor, float damageReductionPercent) {
    SetKeepActiveOnDestroy(true);
    // The flash's full strength is the alpha it has at this moment, so SetDamageFlash must come
    // before Initialize; otherwise the default peak of 1 stays.
    if (_damageFlash != nullptr)
        _flashMaxAlpha = _damageFlash->Alpha();
    const CastleBuildingData* data = _castleBuildingData.Get();
    // Without a card nothing is constructed and no hit handler is connected.
    if (data == nullptr) {
        log::Error("[Castle] {} has no castle card", GetNode().Name());
        return;
    }
    // Construct receives the starting hit points and comes before armour and damage reduction,
    // which are set on the health it prepares.
    Construct(*data, std::make_unique<BuildingRuntime>(*data), hp);
    HealthPoints().SetArmor(armor);
    HealthPoints().SetDamageReduction(damageReductionPercent);
    // No repository reaches the castle, so the board's display states never hide its bar.
    SetHealthIndicatorEnabled(true);
    _damageReceived = HealthPoints().OnDamageReceived.Connect([this](Damage& damage) { OnHit(damage); });
}

// The argument is a fraction, not a number out of 100: with a maximum of 200, 0.5 leaves the
// castle at 100. Restore runs first, so the health is set on a standing castle.
void Castle::Revive(float healthPercent) {
    Restore();
    HealthPoints().RestoreHealth(HealthPoints().MaxHealthPoints() * healthPercent);
}

void Castle::RestoreHealth(float currentHP) {
    HealthPoints().RestoreHealth(currentHP);
}

void Castle::RestoreHealthToMax() {
    // The missing part is measured before the refill, since afterwards it would be zero. At 150 of
    // 200 the number shown is 50; at full health there is no feedback at all.
    const float restored = HealthPoints().MaxHealthPoints() - HealthPoints().CurrentHealthPoints();
    if (restored <= 0)
        return;
    HealthPoints().RestoreHealth(HealthPoints().MaxHealthPoints());
    ShowHeal(restored);
}

void Castle::OnHit(Damage& damage) {
    if (_uiDamageView != nullptr)
        _uiDamageView->ShowDamage(damage);
    if (_damageSoundData)
        AudioService::PlaySfx(&*_damageSoundData);
    ShakeCastle();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (_cameraShake != nullptr && tweens != nullptr)
        _cameraShake->Shake(*tweens, _cameraShakeDuration, _cameraShakeStrength);
    FlashScreen();
}

void Castle::ShakeCastle() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (_castleTransform == nullptr || tweens == nullptr)
        return;
    // Ends the previous shake so that two tweens do not write the model's position at once. It
    // acts on whatever tweens target this node, not just the shake.
    tweens->KillTweensOf(*_castleTransform);
    Node* model = _castleTransform;
    // The start value is a constant zero rather than the current position, so a restart in
    // mid-shake does not take a displaced model as its home.
    _shakeTween =
        tweens
            ->Shake([] { return glm::vec3(0.0f); },
                    [model](const glm::vec3& offset) { model->SetLocalPosition(offset); }, _shakeDuration,
                    glm::vec3(_shakeStrength), ShakeOffset::Vibrato, ShakeOffset::Randomness, true)
            .SetTarget(*model)
            .OnComplete([model] { model->SetLocalPosition(glm::vec3(0.0f)); });
}

void Castle::FlashScreen() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (_damageFlash == nullptr || tweens == nullptr)
        return;
    // A new hit replaces the running flash instead of letting two sequences fade the same picture.
    _flashTween.Kill();
    if (_damageFlashCanvas != nullptr)
        _damageFlashCanvas->SetActive(true);
    IFadable* flash = _damageFlash;
    Node* canvas = _damageFlashCanvas;
    // The rise and the fall share the duration equally: 0.15 seconds gives 0.075 each way.
    const float half = _flashFadeDuration * 0.5f;
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(tweens->Fade(*flash, _flashMaxAlpha, half))
        .Append(tweens->Fade(*flash, 0.0f, half))
        .SetOwner(*this)
        .OnComplete([canvas] {
            // The layer is switched off only once the fade out has completed.
            if (canvas != nullptr)
                canvas->SetActive(false);
        });
    _flashTween = sequence;
}

void Castle::ShowHeal(float restored) {
    if (_uiDamageView != nullptr) {
        // A heal travels through the damage number view as a Damage of type HEAL, with the
        // restored amount in both value fields and no source object.
        const Damage heal(restored, restored, GetNode().WorldPosition(), nullptr, RangeType::RANGE,
                          DamageType::HEAL);
        _uiDamageView->ShowDamage(heal);
    }
    if (_healSoundData)
        AudioService::PlaySfx(&*_healSoundData);
    if (_healParticles != nullptr) {
        // Switching off and on again makes a node that is still active from an earlier heal go
        // through activation once more.
        _healParticles->SetActive(false);
        _healParticles->SetActive(true);
    }
    ShowPopAnimation();
}

}  // namespace quorvane
