/*
 * Defines two castle bonuses, each holding one stat and one amount. The sheet calls Apply at every
 * recalculation, while the hero power calculation reads the getters instead and needs no sheet.
 * Both describe their fields for reflection.
 */
#pragma once
// Modifiers of the castle's stats. An addition goes in before the castle's multipliers, which the sheet
// applies once every modifier has run.

#include "defs/stats/stat_types.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

class PlayerAddStatModifier : public BaseModifier {
  public:
    PlayerAddStatModifier() = default;
    PlayerAddStatModifier(PlayerStatType playerStatType, float value)
        : _playerStatType(playerStatType), _value(value) {}
    PlayerStatType GetPlayerStatType() const { return _playerStatType; }
    float GetValue() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    PlayerStatType _playerStatType = PlayerStatType::HEALTH_POINT;
    // Points, except for CASTLE_DAMAGE_REDUCTION_PERCENT, where it is a fraction: 0.2 is a 20%
    // reduction.
    float _value = 0;
    BOOST_DESCRIBE_CLASS(PlayerAddStatModifier, (BaseModifier), (), (), (_playerStatType, _value))
};

class PlayerMultiplyStatModifier : public BaseModifier {
  public:
    PlayerMultiplyStatModifier() = default;
    PlayerMultiplyStatModifier(PlayerStatType playerStatType, float percent)
        : _playerStatType(playerStatType), _percent(percent) {}
    PlayerStatType GetPlayerStatType() const { return _playerStatType; }
    float GetPercent() const { return _percent; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    PlayerStatType _playerStatType = PlayerStatType::HEALTH_POINT;
    // A fraction despite the name: 0.1 raises the stat by 10%, and two of 0.1 raise it by 20%,
    // since they are summed first.
    float _percent = 0;
    BOOST_DESCRIBE_CLASS(PlayerMultiplyStatModifier, (BaseModifier), (), (), (_playerStatType, _percent))
};

}  // namespace quorvane
