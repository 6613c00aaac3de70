#pragma once
// The building the player defends: a scene object of its own, on no slot and in no repository, whose
// destruction ends the run. It takes its hit points, armour and damage reduction from the battle's
// statistics, stays visible when destroyed, and answers every hit with a floating number, a sound, a
// shake of its own model, a camera shake and a screen flash, and every heal with a number, a sound and
// particles.
//
// Both shakes are offsets from a home that never moves: the model's home is its local origin, and the
// camera draws at its own home plus the ShakeOffset it is given. A hit during a shake restarts it from
// the home, and every shake ends there.

#include "battle/buildings/base_building.h"
#include "core/sound/sound_data.h"
#include "defs/buildings/building_data.h"
#include "engine/content/ref.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace quorvane {

class IDamageNumbers;
class IFadable;
class ShakeOffset;

class Castle : public BaseBuilding {
  public:
    // The model the castle shakes, when the template names none.
    static constexpr const char* CastleTransformNodeName = "Model";
    static constexpr const char* HealParticlesNodeName = "HealParticles";

    void OnCreated() override;

    void Inject(IDamageNumbers* damageNumbers, ShakeOffset* cameraShake);
    // The card, when the template does not name it.
    void SetCastleData(const CastleBuildingData& data);
    // The full-screen flash layer, disabled while idle, and the picture that fades in it.
    void SetDamageFlash(Node* canvas, IFadable* flash);
    // Once per battle.
    void Initialize(float hp, float armor, float damageReductionPercent);
    // A destroyed castle comes back; either way it then stands at that share of its maximum.
    void Revive(float healthPercent);
    // Unclamped.
    void RestoreHealth(float currentHP);
    // Refills, with the heal's feedback, when anything is missing.
    void RestoreHealthToMax();
    float GetCurrentHealth() const { return HealthPoints().CurrentHealthPoints(); }

    const CastleBuildingData* CastleData() const { return _castleBuildingData.Get(); }

  private:
    void OnHit(Damage& damage);
    void ShakeCastle();
    void FlashScreen();
    void ShowHeal(float restored);

    Node* _castleTransform = nullptr;
    Ref<CastleBuildingData> _castleBuildingData;
    float _shakeDuration = 0.2f;
    float _shakeStrength = 0.05f;
    std::optional<SoundBundleData> _damageSoundData;
    float _cameraShakeDuration = 0.1f;
    float _cameraShakeStrength = 0.02f;
    Node* _damageFlashCanvas = nullptr;
    IFadable* _damageFlash = nullptr;
    float _flashFadeDuration = 0.15f;
    std::optional<SoundBundleData> _healSoundData;
    Node* _healParticles = nullptr;
    IDamageNumbers* _uiDamageView = nullptr;
    ShakeOffset* _cameraShake = nullptr;
    TweenHandle _flashTween;
    TweenHandle _shakeTween;
    float _flashMaxAlpha = 1;
    Connection _damageReceived;
    BOOST_DESCRIBE_CLASS(Castle, (BaseBuilding), (), (),
                         (_castleBuildingData, _shakeDuration, _shakeStrength, _damageSoundData,
                          _cameraShakeDuration, _cameraShakeStrength, _flashFadeDuration, _healSoundData))
};

}  // namespace quorvane
