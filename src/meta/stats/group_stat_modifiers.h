/*
 * Each bonus is a small object that holds which stat to change, by how much and, for the group
 * kinds, for whom; it keeps no list of targets. Apply looks the targets up on the sheet passed to
 * it, so one object can be applied again after every reset of the sheet. The two kinds for unit
 * stats share their fields through a common base and differ in Apply and in the description. Every
 * class lists its fields with BOOST_DESCRIBE_CLASS, so generic code can reach them by name.
 */
#pragma once
// Modifiers that address the units or towers that the active cards bring: every active tower's main
// ability, or the active units of one group. They run after the cards have filled the sheet's active
// sets, so they reach all of them; with none active they change nothing.

#include "defs/stats/stat_types.h"
#include "meta/stats/base_modifier.h"
#include "meta/stats/unit_group.h"

namespace quorvane {

class GlobalTowerAbilityAddStatModifier : public BaseModifier {
  public:
    GlobalTowerAbilityAddStatModifier() = default;
    GlobalTowerAbilityAddStatModifier(AbilityStatType statType, float additionalValue)
        : _statType(statType), _additionalValue(additionalValue) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    // In the stat's own units, added as it is; a negative amount lowers the stat.
    float _additionalValue = 0;
    // The last list names the private fields for reflection. A new field has to be added here too,
    // or code that walks the described members will not see it.
    BOOST_DESCRIBE_CLASS(GlobalTowerAbilityAddStatModifier, (BaseModifier), (), (),
                         (_statType, _additionalValue))
};

class GlobalTowerAbilityMultiplyStatModifier : public BaseModifier {
  public:
    GlobalTowerAbilityMultiplyStatModifier() = default;
    GlobalTowerAbilityMultiplyStatModifier(AbilityStatType statType, float percentageRise)
        : _statType(statType), _percentageRise(percentageRise) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    // A fraction, not percent points: 0.15 stands for +15%.
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(GlobalTowerAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_statType, _percentageRise))
};

class UnitGroupAbilityMultiplyStatModifier : public BaseModifier {
  public:
    UnitGroupAbilityMultiplyStatModifier() = default;
    UnitGroupAbilityMultiplyStatModifier(UnitGroupType groupType, AbilityStatType statType,
                                         float percentageRise)
        : _groupType(groupType), _statType(statType), _percentageRise(percentageRise) {}
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    UnitGroupType _groupType = UnitGroupType::ALL_UNITS;
    AbilityStatType _statType = AbilityStatType::DAMAGE;
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(UnitGroupAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_groupType, _statType, _percentageRise))
};

// The group, the unit stat and the amount of the UnitGroup kinds that change unit stats.
class UnitGroupStatModifier : public BaseModifier {
  public:
    UnitGroupStatModifier() = default;
    UnitGroupStatModifier(UnitGroupType groupType, UnitStatType statType, float value)
        : _groupType(groupType), _statType(statType), _value(value) {}
    UnitGroupType GroupType() const { return _groupType; }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }

  protected:
    UnitGroupType _groupType = UnitGroupType::ALL_UNITS;
    UnitStatType _statType = UnitStatType::DAMAGE;
    // Points for the adding kind, a fraction for the multiplying one: 0.2 means +0.2 in the first
    // and +20% in the second.
    float _value = 0;

  private:
    // The fields are protected, so they go in the third list; the derived kinds leave their lists
    // empty and name this class as their base instead.
    BOOST_DESCRIBE_CLASS(UnitGroupStatModifier, (BaseModifier), (), (_groupType, _statType, _value), ())
};

class UnitGroupAddStatModifier : public UnitGroupStatModifier {
  public:
    using UnitGroupStatModifier::UnitGroupStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(UnitGroupAddStatModifier, (UnitGroupStatModifier), (), (), ())
};

class UnitGroupMultiplyStatModifier : public UnitGroupStatModifier {
  public:
    using UnitGroupStatModifier::UnitGroupStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(UnitGroupMultiplyStatModifier, (UnitGroupStatModifier), (), (), ())
};

}  // namespace quorvane
