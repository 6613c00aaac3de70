/*
 * Declares modifiers that carry a reference to a target, a stat and an amount, and that write to
 * the StaticStatSystem handed to Apply. The unit and tower kinds inherit these fields from a
 * common base and differ in Apply and in wording, while the ability and tower-ability kinds each
 * hold their own. The BOOST_DESCRIBE_CLASS lists name the fields for reflection, so a field that
 * is added, renamed or moved to another access section must change in its list too.
 */
#pragma once
// Modifiers aimed at one definition: an ability, a unit type, a tower type, or a tower's main ability.
// Each starts its description with its target's title; its stat description leaves the title out, for
// the card screen, which already names its unit or tower. The tower-ability kinds reach the tower's main
// ability, and change nothing for a tower without one.

#include "defs/stats/stat_types.h"
#include "engine/content/ref.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

// Declarations are enough here because the header holds these types only through pointers and Ref;
// code that looks inside a target, such as its title, needs the full definition.
class AbilityData;
class TowerData;
class UnitData;

// Adds an amount to one stat of one ability, whichever unit or tower uses that ability.
class TargetAbilityAddStatModifier : public BaseModifier {
  public:
    // Leaves the target unset, and Apply changes nothing until one is filled in.
    TargetAbilityAddStatModifier() = default;
    TargetAbilityAddStatModifier(const quorvane::AbilityData* abilityData, AbilityStatType statType,
                                 float additionalValue);
    // Inside the class the plain name AbilityData means this method, so the type has to be written
    // with its namespace. The same holds for UnitData and TowerData in the classes below.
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
    // The lists after the class and its bases are the public, protected and private members, in
    // that order; these fields are private and so stand in the last one.
    BOOST_DESCRIBE_CLASS(TargetAbilityAddStatModifier, (BaseModifier), (), (),
                         (_abilityData, _statType, _additionalValue))
};

// Raises one stat of one ability by a fraction, which joins the other fractions aimed at the same
// ability and stat.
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
    // A fraction, despite the name: 0.25 means 25% more, and a negative value lowers the stat.
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(TargetAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_abilityData, _statType, _percentageRise))
};

// The unit type, the stat and the amount of the TargetUnit kinds.
class TargetUnitStatModifier : public BaseModifier {
  public:
    // Gives derived kinds an unset target; both of them test for that before they write.
    TargetUnitStatModifier() = default;
    TargetUnitStatModifier(const quorvane::UnitData* unitData, UnitStatType statType, float value);
    const quorvane::UnitData* UnitData() const { return _unitData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;

  protected:
    Ref<quorvane::UnitData> _unitData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    // The derived kind decides the meaning: an amount to add, or a fraction where 0.25 stands for
    // 25%.
    float _value = 0;

  private:
    // The fields are protected so that the derived kinds can read them in Apply, and therefore
    // stand in the second list of members.
    BOOST_DESCRIBE_CLASS(TargetUnitStatModifier, (BaseModifier), (), (_unitData, _statType, _value), ())
};

// Adds the amount to the unit type's own additions, which are kept apart from the additions that
// hold for every unit.
class TargetUnitAddStatModifier : public TargetUnitStatModifier {
  public:
    using TargetUnitStatModifier::TargetUnitStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetStatDescription() const override;

  private:
    // The member lists are empty because this class has no fields of its own; the inherited ones
    // are reached through the base named here.
    BOOST_DESCRIBE_CLASS(TargetUnitAddStatModifier, (TargetUnitStatModifier), (), (), ())
};

// Adds the amount to the unit type's multiplier fractions, so its text is in percent for every
// stat.
class TargetUnitMultiplyStatModifier : public TargetUnitStatModifier {
  public:
    using TargetUnitStatModifier::TargetUnitStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetStatDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(TargetUnitMultiplyStatModifier, (TargetUnitStatModifier), (), (), ())
};

// The tower type, the stat and the amount of the Tower kinds.
class TowerStatModifier : public BaseModifier {
  public:
    TowerStatModifier() = default;
    TowerStatModifier(const quorvane::TowerData* towerData, UnitStatType statType, float value);
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;

  protected:
    Ref<quorvane::TowerData> _towerData;
    UnitStatType _statType = UnitStatType::DAMAGE;
    // As with the unit kinds, an amount to add or a fraction, depending on the derived class.
    float _value = 0;

  private:
    BOOST_DESCRIBE_CLASS(TowerStatModifier, (BaseModifier), (), (_towerData, _statType, _value), ())
};

// Overrides both texts, unlike TowerMultiplyStatModifier, which keeps the inherited
// GetDescription. The two overrides depend on each other, so neither can be dropped alone.
class TowerAddStatModifier : public TowerStatModifier {
  public:
    using TowerStatModifier::TowerStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetDescription() const override;
    std::string GetStatDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(TowerAddStatModifier, (TowerStatModifier), (), (), ())
};

// Adds the amount to the tower type's multiplier fractions; the stat description is the percent
// text without the tower's title.
class TowerMultiplyStatModifier : public TowerStatModifier {
  public:
    using TowerStatModifier::TowerStatModifier;
    void Apply(StaticStatSystem& system) const override;
    std::string GetStatDescription() const override;

  private:
    BOOST_DESCRIBE_CLASS(TowerMultiplyStatModifier, (TowerStatModifier), (), (), ())
};

// Holds the tower, not the ability: Apply asks the tower for its main ability each time, so a
// tower given another main ability needs no change here.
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

// The multiplier counterpart: it names a tower for its title, but the fraction lands on the
// tower's main ability.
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
    // Also a fraction: 0.5 reads as 50% in the text and is added to the sum as 0.5.
    float _percentageRise = 0;
    BOOST_DESCRIBE_CLASS(TowerTargetAbilityMultiplyStatModifier, (BaseModifier), (), (),
                         (_towerData, _statType, _percentageRise))
};

}  // namespace quorvane
