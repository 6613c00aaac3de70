#pragma once
// Modifiers that reach every ability, every player unit or every tower at once, through the total layers
// of the sheet's repositories.

#include "defs/stats/stat_types.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

class AbilityAddStatModifier : public BaseModifier {
  public:
    AbilityAddStatModifier() = default;
    AbilityAddStatModifier(AbilityStatType statType, float value) : _statType(statType), _value(value) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(AbilityAddStatModifier, (BaseModifier), (), (), (_statType, _value))
};

class AbilityMultiplyStatModifier : public BaseModifier {
  public:
    AbilityMultiplyStatModifier() = default;
    AbilityMultiplyStatModifier(AbilityStatType statType, float percent)
        : _statType(statType), _percent(percent) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _percent = 0;
    BOOST_DESCRIBE_CLASS(AbilityMultiplyStatModifier, (BaseModifier), (), (), (_statType, _percent))
};

class UnitAddStatModifier : public BaseModifier {
  public:
    UnitAddStatModifier() = default;
    UnitAddStatModifier(UnitStatType statType, float value) : _statType(statType), _value(value) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(UnitAddStatModifier, (BaseModifier), (), (), (_statType, _value))
};

class UnitMultiplyStatModifier : public BaseModifier {
  public:
    UnitMultiplyStatModifier() = default;
    UnitMultiplyStatModifier(UnitStatType statType, float value) : _statType(statType), _value(value) {}
    UnitStatType GetUnitStatType() const { return _statType; }
    float GetValue() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(UnitMultiplyStatModifier, (BaseModifier), (), (), (_statType, _value))
};

class GlobalTowerMultiplyStatModifier : public BaseModifier {
  public:
    GlobalTowerMultiplyStatModifier() = default;
    GlobalTowerMultiplyStatModifier(UnitStatType statType, float value)
        : _statType(statType), _value(value) {}
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(GlobalTowerMultiplyStatModifier, (BaseModifier), (), (), (_statType, _value))
};

// The same fraction for every unit and every tower.
class GlobalUnitAndTowerMultiplyStatModifier : public BaseModifier {
  public:
    GlobalUnitAndTowerMultiplyStatModifier() = default;
    GlobalUnitAndTowerMultiplyStatModifier(UnitStatType statType, float value)
        : _statType(statType), _value(value) {}
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(GlobalUnitAndTowerMultiplyStatModifier, (BaseModifier), (), (), (_statType, _value))
};

}  // namespace quorvane
