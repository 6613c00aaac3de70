#pragma once
// How strong a stage's enemies are, wave by wave. Damage follows health unless the stage overrides it;
// the castle-damage multiplier is one value for the whole stage. A wave outside a list is not an error:
// it counts as unscaled (or, for damage, as its health value).

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class EnemyStatMultiplierSettings {
  public:
    EnemyStatMultiplierSettings() = default;
    EnemyStatMultiplierSettings(std::vector<float> waveMultipliers, bool overrideDamage = false,
                                std::vector<float> damageMultipliers = {},
                                float castleDamageMultiplier = 1.0f)
        : _waveMultipliers(std::move(waveMultipliers)),
          _overrideDamage(overrideDamage),
          _damageMultipliers(std::move(damageMultipliers)),
          _castleDamageMultiplier(castleDamageMultiplier) {}

    float GetHealthMultiplier(int waveIndex) const;
    float GetDamageMultiplier(int waveIndex) const;
    float CastleDamageMultiplier() const { return _castleDamageMultiplier; }
    const std::vector<float>& WaveMultipliers() const { return _waveMultipliers; }

  private:
    std::vector<float> _waveMultipliers;
    bool _overrideDamage = false;
    std::vector<float> _damageMultipliers;  // read only with _overrideDamage
    float _castleDamageMultiplier = 1.0f;
    BOOST_DESCRIBE_CLASS(EnemyStatMultiplierSettings, (), (), (),
                         (_waveMultipliers, _overrideDamage, _damageMultipliers, _castleDamageMultiplier))
};

}  // namespace quorvane
