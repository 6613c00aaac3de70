#pragma once
// The building upgrade modules that change one of a building's abilities: a debuff it applies, a flat
// amount, a share, or a share of the current value of one of its stats. The Global kinds may be applied
// again by runes to buildings placed later.

#include "defs/abilities/ability_types.h"
#include "defs/buildings/building_upgrade_module.h"
#include "engine/content/ref.h"

namespace quorvane {

class BaseDebuffData;

class AddDebuffAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    const BaseDebuffData* DebuffData() const { return _debuffData.Get(); }
    std::string GetDescription() const override { return _description; }
    std::string GetShortDescription(const IPlacedBuilding&) const override { return _description; }
    std::string GetLongDescription(const IPlacedBuilding&) const override { return _description; }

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
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    // Without the ability, the plain text.
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_targetAbility, _statType, _value))
};

// Adds the multiplier times an ability stat's current final value to it.
class GlobalAddCurrentStatAbilityBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                                         public IGlobalBuildingUpgradeModule {
  public:
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    AbilityStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;
    std::string GetShortDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    // Without the ability, the plain text.
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _multiplier = 1;
    BOOST_DESCRIBE_CLASS(GlobalAddCurrentStatAbilityBuildingUpgradeModule, (BaseBuildingUpgradeModule), (),
                         (), (_targetAbility, _statType, _multiplier))
};

class GlobalAddStatAbilityBuildingUpgradeModule : public AddStatAbilityBuildingUpgradeModule,
                                                  public IGlobalBuildingUpgradeModule {
    BOOST_DESCRIBE_CLASS(GlobalAddStatAbilityBuildingUpgradeModule, (AddStatAbilityBuildingUpgradeModule), (),
                         (), ())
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
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    // Without the ability, the plain text.
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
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

}  // namespace quorvane
