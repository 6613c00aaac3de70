/*
 * Pairs a stat with an amount in small data classes whose Apply writes to the StaticStatSystem and
 * whose GetDescription supplies the text. Four of them inherit the pair, its readers and the
 * two-argument constructor from one template, instantiated per stat enumeration; the ability
 * multiplier keeps its own pair. The BOOST_DESCRIBE_CLASS lines expose the fields to reflection,
 * so a new field has to be added there as well to be seen by it.
 */
#pragma once
// Modifiers that reach every ability, every player unit or every tower at once, through the total layers
// of the sheet's repositories.

#include "defs/stats/stat_types.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

// The stat and the amount of a modifier of one total layer.
template <class Stat>
class StatValueModifier : public BaseModifier {
  public:
    // Leaves the modifier at DAMAGE with amount 0 until its fields are filled in.
    StatValueModifier() = default;
    StatValueModifier(Stat statType, float value) : _statType(statType), _value(value) {}
    Stat StatType() const { return _statType; }
    float Value() const { return _value; }

  protected:
    // The default requires every enumeration used as Stat to have a DAMAGE enumerator.
    Stat _statType = Stat::DAMAGE;
    float _value = 0;

  private:
    // The fields stand in the protected list, matching their access; derived classes describe only
    // this base and leave their own lists empty.
    BOOST_DESCRIBE_CLASS(StatValueModifier, (BaseModifier), (), (_statType, _value), ())
};

class AbilityAddStatModifier : public StatValueModifier<AbilityStatType> {
  public:
    using StatValueModifier::StatValueModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(AbilityAddStatModifier, (StatValueModifier<AbilityStatType>), (), (), ())
};

// Does not derive from StatValueModifier, so it has no StatType() or Value(), and its amount is
// described under the name _percent instead of _value.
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

class UnitAddStatModifier : public StatValueModifier<UnitStatType> {
  public:
    using StatValueModifier::StatValueModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(UnitAddStatModifier, (StatValueModifier<UnitStatType>), (), (), ())
};

class UnitMultiplyStatModifier : public StatValueModifier<UnitStatType> {
  public:
    using StatValueModifier::StatValueModifier;
    // The names that the power calculator and the economy simulator read.
    UnitStatType GetUnitStatType() const { return _statType; }
    float GetValue() const { return _value; }
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(UnitMultiplyStatModifier, (StatValueModifier<UnitStatType>), (), (), ())
};

// Towers are addressed by UnitStatType too, the same stat enumeration that keys the tower
// repository's layers.
class GlobalTowerMultiplyStatModifier : public StatValueModifier<UnitStatType> {
  public:
    using StatValueModifier::StatValueModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(GlobalTowerMultiplyStatModifier, (StatValueModifier<UnitStatType>), (), (), ())
};

// The same fraction for every unit and every tower.
class GlobalUnitAndTowerMultiplyStatModifier : public StatValueModifier<UnitStatType> {
  public:
    using StatValueModifier::StatValueModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(GlobalUnitAndTowerMultiplyStatModifier, (StatValueModifier<UnitStatType>), (), (),
                         ())
};

}  // namespace quorvane
