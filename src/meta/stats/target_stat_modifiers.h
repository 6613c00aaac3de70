#pragma once
// Modifiers aimed at one definition: an ability, a unit type, a tower type, or a tower's main ability.
// Each starts its description with its target's title; its stat description leaves the title out, for
// the card screen, which already names its unit or tower. The tower-ability kinds reach the tower's main
// ability, and change nothing for a tower without one.

#include "defs/stats/stat_types.h"
#include "engine/content/ref.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

class AbilityData;
class TowerData;
class UnitData;

class TargetAbilityAddStatModifier : public BaseModifier {
  public:
    TargetAbilityAddStatModifier() = default;
    TargetAbilityAddStatModifier(const quorvane::AbilityData* abilityData, AbilityStatType statType,
                                 float additionalValue);
    const quorvane::AbilityData* AbilityData() const { return _abilityData.Get(); }
    AbilityStatType StatType() const { return _statType; }
    float AdditionalValue() const { return _additionalValue; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::AbilityData> _abilityData;
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _additionalValue = 0;
    BOOST_DESCRIBE_CLASS(TargetAbilityAddStatModifier, (BaseModifier), (), (),
                         (_abilityData, _statType, _additionalValue))
};

class TargetAbilityMultiplyStatModifier : public BaseModifier {
  public:
    TargetAbilityMultiplyStatModifier() = default;
    TargetAbilityMultiplyStatModifier(const quorvane::AbilityData* abilityData, AbilityStatType statType,
                                      float percentageRise);
    const quorvane::AbilityData* AbilityData() const { return _abilityData.Get(); }
    AbilityStatType StatType() const { return _statType; }
    float PercentageRise() const { return _percentageRise; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::AbilityData> _abilityData;
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(TargetAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_abilityData, _statType, _percentageRise))
};

class TargetUnitAddStatModifier : public BaseModifier {
  public:
    TargetUnitAddStatModifier() = default;
    TargetUnitAddStatModifier(const quorvane::UnitData* unitData, UnitStatType statType, float value);
    const quorvane::UnitData* UnitData() const { return _unitData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::UnitData> _unitData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(TargetUnitAddStatModifier, (BaseModifier), (), (), (_unitData, _statType, _value))
};

class TargetUnitMultiplyStatModifier : public BaseModifier {
  public:
    TargetUnitMultiplyStatModifier() = default;
    TargetUnitMultiplyStatModifier(const quorvane::UnitData* unitData, UnitStatType statType, float value);
    const quorvane::UnitData* UnitData() const { return _unitData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::UnitData> _unitData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(TargetUnitMultiplyStatModifier, (BaseModifier), (), (),
                         (_unitData, _statType, _value))
};

class TowerAddStatModifier : public BaseModifier {
  public:
    TowerAddStatModifier() = default;
    TowerAddStatModifier(const quorvane::TowerData* towerData, UnitStatType statType, float value);
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::TowerData> _towerData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(TowerAddStatModifier, (BaseModifier), (), (), (_towerData, _statType, _value))
};

class TowerMultiplyStatModifier : public BaseModifier {
  public:
    TowerMultiplyStatModifier() = default;
    TowerMultiplyStatModifier(const quorvane::TowerData* towerData, UnitStatType statType, float value);
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::TowerData> _towerData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    float _value = 0;
    BOOST_DESCRIBE_CLASS(TowerMultiplyStatModifier, (BaseModifier), (), (), (_towerData, _statType, _value))
};

class TowerTargetAbilityAddStatModifier : public BaseModifier {
  public:
    TowerTargetAbilityAddStatModifier() = default;
    TowerTargetAbilityAddStatModifier(const quorvane::TowerData* towerData, AbilityStatType statType,
                                      float additionalValue);
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    AbilityStatType StatType() const { return _statType; }
    float AdditionalValue() const { return _additionalValue; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::TowerData> _towerData;
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _additionalValue = 0;
    BOOST_DESCRIBE_CLASS(TowerTargetAbilityAddStatModifier, (BaseModifier), (), (),
                         (_towerData, _statType, _additionalValue))
};

class TowerTargetAbilityMultiplyStatModifier : public BaseModifier {
  public:
    TowerTargetAbilityMultiplyStatModifier() = default;
    TowerTargetAbilityMultiplyStatModifier(const quorvane::TowerData* towerData, AbilityStatType statType,
                                           float percentageRise);
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    AbilityStatType StatType() const { return _statType; }
    float PercentageRise() const { return _percentageRise; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    Ref<quorvane::TowerData> _towerData;
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(TowerTargetAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_towerData, _statType, _percentageRise))
};

}  // namespace quorvane
