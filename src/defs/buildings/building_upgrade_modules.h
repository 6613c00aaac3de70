#pragma once
// The building upgrade modules that content can name ("$type"): a flat or proportional change to a stat of
// a building's units, of its own stat block or of one of its abilities; a debuff for an ability; a
// fight-start buff; a level; a random units range; a bonus per neighbour. The Global kinds may be applied
// again by runes to buildings placed later. Each kind carries its authored fields and the texts and
// card-level answers of the module contract; the battle applies them.

#include "core/sound/sound_data.h"
#include "defs/abilities/ability_types.h"
#include "defs/buildings/building_upgrade_module.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <vector>

namespace quorvane {

class BaseDebuffData;

class AddDebuffAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    const BaseDebuffData* DebuffData() const { return _debuffData.Get(); }
    std::string GetDescription() const override { return _description; }

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    Ref<BaseDebuffData> _debuffData;
    std::string _description;
    BOOST_DESCRIBE_CLASS(AddDebuffAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_targetAbility, _debuffData, _description))
};

// A flat amount added to one stat of one of the building's abilities.
class AddStatAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    AbilityStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_targetAbility, _statType, _value))
};

// A flat amount added to the building's own stat block.
class AddStatBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::HP;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _value))
};

// A flat amount added to a stat of the building's units (of its own stats without units), grown by the
// unit card's level multiplier for that stat: amount = value x (1 + multiplier).
class AddStatUnitBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::optional<UnitStatType> LevelMultiplierStatType() const override { return _statType; }
    std::string GetDescription() const override { return GetDescriptionScaled(0); }
    std::string GetDescriptionScaled(float levelMultiplier) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    UnitStatType _statType = UnitStatType::HP;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatUnitBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _value))
};

// While a fight starts, the building's units and one of its abilities take a share of their base stats
// more, for a while. A building holds each such module once.
class FightStartBuffBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                            public IGlobalBuildingUpgradeModule {
  public:
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    const std::optional<SoundData>& StartSound() const { return _startSound; }
    float Duration() const { return _duration; }
    // Added to the buff multipliers while active: 1 is +100% of the base.
    float StatMultiplier() const { return _statMultiplier; }
    const std::vector<UnitStatType>& UnitStats() const { return _unitStats; }
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    const std::vector<AbilityStatType>& AbilityStats() const { return _abilityStats; }
    std::string GetDescription() const override { return _description; }

  private:
    std::string _title;
    SpriteName _icon;
    std::optional<SoundData> _startSound;
    float _duration = 5;
    float _statMultiplier = 1;
    std::vector<UnitStatType> _unitStats{UnitStatType::HP, UnitStatType::DAMAGE, UnitStatType::SPEED};
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    std::vector<AbilityStatType> _abilityStats{AbilityStatType::ATTACK_SPEED};
    std::string _description;
    BOOST_DESCRIBE_CLASS(FightStartBuffBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_title, _icon, _startSound, _duration, _statMultiplier, _unitStats, _targetAbility,
                          _abilityStats, _description))
};

// Adds the multiplier times an ability stat's current final value to it.
class GlobalAddCurrentStatAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                                         public IGlobalBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    AbilityStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _multiplier = 1;
    BOOST_DESCRIBE_CLASS(GlobalAddCurrentStatAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (),
                         (), (_targetAbility, _statType, _multiplier))
};

// Adds the multiplier times a unit stat's current final value to it; a units amount stays within the
// unit's maximum.
class GlobalAddCurrentStatUnitBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                                      public IGlobalBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    UnitStatType _statType = UnitStatType::UNITS_AMOUNT;
    float _multiplier = 1;
    BOOST_DESCRIBE_CLASS(GlobalAddCurrentStatUnitBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _multiplier))
};

class GlobalAddStatAbilityBuildingUpgradeModule : public AddStatAbilityBuildingUpgradeModule,
                                                  public IGlobalBuildingUpgradeModule {
    BOOST_DESCRIBE_CLASS(GlobalAddStatAbilityBuildingUpgradeModule, (AddStatAbilityBuildingUpgradeModule), (),
                         (), ())
};

class GlobalAddStatUnitBuildingUpgradeModule : public AddStatUnitBuildingUpgradeModule,
                                               public IGlobalBuildingUpgradeModule {
    BOOST_DESCRIBE_CLASS(GlobalAddStatUnitBuildingUpgradeModule, (AddStatUnitBuildingUpgradeModule), (), (),
                         ())
};

// Raises the building to its next level, while it has one.
class LevelUpBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    std::string GetDescription() const override { return "Level Up"; }
    BOOST_DESCRIBE_CLASS(LevelUpBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (), ())
};

// A share of one stat of one of the building's abilities.
class MultiplyStatAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    AbilityStatType StatType() const { return _statType; }
    // A fraction: 0.1 is 10%.
    float Percent() const { return _percent; }
    StatMultiplierSourceType SourceType() const { return _sourceType; }
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _percent = 0;
    StatMultiplierSourceType _sourceType = StatMultiplierSourceType::BASE_STAT;
    BOOST_DESCRIBE_CLASS(MultiplyStatAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_targetAbility, _statType, _percent, _sourceType))
};

class GlobalMultiplyStatAbilityBuildingUpgradeModule : public MultiplyStatAbilityBuildingUpgradeModule,
                                                       public IGlobalBuildingUpgradeModule {
    BOOST_DESCRIBE_CLASS(GlobalMultiplyStatAbilityBuildingUpgradeModule,
                         (MultiplyStatAbilityBuildingUpgradeModule), (), (), ())
};

// A share of one stat of the building's own stat block.
class MultiplyStatBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    StatMultiplierSourceType SourceType() const { return _sourceType; }
    std::string GetDescription() const override;

  private:
    UnitStatType _statType = UnitStatType::HP;
    float _multiplier = 0.1f;
    StatMultiplierSourceType _sourceType = StatMultiplierSourceType::BASE_STAT;
    BOOST_DESCRIBE_CLASS(MultiplyStatBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _multiplier, _sourceType))
};

// A share of a stat of the building's units (of its own stats without units).
class MultiplyStatUnitBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    StatMultiplierSourceType SourceType() const { return _sourceType; }
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    UnitStatType _statType = UnitStatType::HP;
    float _multiplier = 0.1f;
    StatMultiplierSourceType _sourceType = StatMultiplierSourceType::BASE_STAT;
    BOOST_DESCRIBE_CLASS(MultiplyStatUnitBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _multiplier, _sourceType))
};

// The multiplier once per unit fielded by the neighbouring buildings, kept up to date by the battle.
class GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule : public MultiplyStatUnitBuildingUpgradeModule,
                                                                 public IGlobalBuildingUpgradeModule {
  public:
    std::string GetDescription() const override;
    BOOST_DESCRIBE_CLASS(GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule,
                         (MultiplyStatUnitBuildingUpgradeModule), (), (), ())
};

// The multiplier once per occupied neighbour slot, kept up to date by the battle.
class GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule
    : public MultiplyStatUnitBuildingUpgradeModule,
      public IGlobalBuildingUpgradeModule {
  public:
    std::string GetDescription() const override;
    BOOST_DESCRIBE_CLASS(GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule,
                         (MultiplyStatUnitBuildingUpgradeModule), (), (), ())
};

// The range of a random units count; meaningless for a fixed count.
class UnitsAmountRangeBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    std::int32_t MinUnitsAmount() const { return _minUnitsAmount; }
    std::int32_t MaxUnitsAmount() const { return _maxUnitsAmount; }
    // "2-4"
    std::string RangeText() const;
    std::string GetDescription() const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    std::int32_t _minUnitsAmount = 1;
    std::int32_t _maxUnitsAmount = 1;
    BOOST_DESCRIBE_CLASS(UnitsAmountRangeBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_minUnitsAmount, _maxUnitsAmount))
};

}  // namespace quorvane
