#pragma once
// The in-run upgrades of one unit type's abilities, and the modules they are built from. A change made in
// a run reaches every unit of the type at once, since they share their ability data; applying one is the
// battle's.

#include "defs/stats/stat_types.h"
#include "defs/upgrades/asset_module_holder.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class AbilityData;
class BaseDebuffData;
class UnitData;
struct NodeTemplate;

class BaseAbilityUpgradeModule {
  public:
    virtual ~BaseAbilityUpgradeModule() = 0;
    // One line; empty for the modules that change no number.
    virtual std::string GetDescription() const = 0;
    BOOST_DESCRIBE_CLASS(BaseAbilityUpgradeModule, (), (), (), ())
};

using AbilityUpgradeModules = AssetModuleHolder<BaseAbilityUpgradeModule>;

class AddStatAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    AbilityStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (), (_statType, _value))
};

class MultiplyStatAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    AbilityStatType StatType() const { return _statType; }
    // A fraction: 0.1 is 10%.
    float Percent() const { return _percent; }
    std::string GetDescription() const override;

  private:
    AbilityStatType _statType = AbilityStatType::ATTACK_SPEED;
    float _percent = 0;
    BOOST_DESCRIBE_CLASS(MultiplyStatAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (),
                         (_statType, _percent))
};

class AddDebuffAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    const BaseDebuffData* DebuffData() const { return _debuffData.Get(); }
    std::string GetDescription() const override { return {}; }

  private:
    Ref<BaseDebuffData> _debuffData;
    BOOST_DESCRIBE_CLASS(AddDebuffAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (), (_debuffData))
};

class AddHitEffectAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    const NodeTemplate* HitEffectObjectTemplate() const { return _hitEffectObjectTemplate.Get(); }
    std::string GetDescription() const override { return {}; }

  private:
    Ref<NodeTemplate> _hitEffectObjectTemplate;
    BOOST_DESCRIBE_CLASS(AddHitEffectAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (),
                         (_hitEffectObjectTemplate))
};

class AddSourceEffectAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    const NodeTemplate* SourceEffectObjectTemplate() const { return _sourceEffectObjectTemplate.Get(); }
    std::string GetDescription() const override { return {}; }

  private:
    Ref<NodeTemplate> _sourceEffectObjectTemplate;
    BOOST_DESCRIBE_CLASS(AddSourceEffectAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (),
                         (_sourceEffectObjectTemplate))
};

// Applying it changes nothing.
class AddCastOnHitAbilityUpgradeModule : public BaseAbilityUpgradeModule {
  public:
    const AbilityData* CastOnHitAbility() const { return _castOnHitAbility.Get(); }
    std::string GetDescription() const override { return {}; }

  private:
    Ref<AbilityData> _castOnHitAbility;
    BOOST_DESCRIBE_CLASS(AddCastOnHitAbilityUpgradeModule, (BaseAbilityUpgradeModule), (), (),
                         (_castOnHitAbility))
};

class BaseAbilityUpgrade : public BaseGameplayUpgrade {
  public:
    // The unit type whose abilities the upgrade changes; null while unset.
    virtual const UnitData* GetTargetUnitData() const = 0;
    BOOST_DESCRIBE_CLASS(BaseAbilityUpgrade, (BaseGameplayUpgrade), (), (), ())
};

// Applying it changes nothing; it still counts as a pick.
class AddDeathAbilityUpgrade : public BaseAbilityUpgrade {
  public:
    const UnitData* GetTargetUnitData() const override { return _targetUnitData.Get(); }
    const AbilityData* TargetAbilityData() const { return _targetAbilityData.Get(); }

  private:
    Ref<UnitData> _targetUnitData;
    Ref<AbilityData> _targetAbilityData;
    BOOST_DESCRIBE_CLASS(AddDeathAbilityUpgrade, (BaseAbilityUpgrade), (), (),
                         (_targetUnitData, _targetAbilityData))
};

// Applying it changes nothing; it still counts as a pick.
class AddSecondaryAbilityUpgrade : public BaseAbilityUpgrade {
  public:
    const UnitData* GetTargetUnitData() const override { return _targetUnitData.Get(); }
    const AbilityData* SecondaryAbilityData() const { return _secondaryAbilityData.Get(); }

  private:
    Ref<UnitData> _targetUnitData;
    Ref<AbilityData> _secondaryAbilityData;
    BOOST_DESCRIBE_CLASS(AddSecondaryAbilityUpgrade, (BaseAbilityUpgrade), (), (),
                         (_targetUnitData, _secondaryAbilityData))
};

// Modules applied, in order, to the first of the unit type's main, secondary and death abilities that is
// the target ability.
class ModularAbilityUpgrade : public BaseAbilityUpgrade {
  public:
    const UnitData* GetTargetUnitData() const override { return _targetUnitData.Get(); }
    const AbilityData* TargetAbilityData() const { return _targetAbilityData.Get(); }
    const AbilityUpgradeModules& Modules() const { return _upgradeModuleHolder; }
    // The description when set, then the modules' non-empty texts.
    std::vector<std::string> GetDescription() const override;

  private:
    Ref<AbilityData> _targetAbilityData;
    Ref<UnitData> _targetUnitData;
    AbilityUpgradeModules _upgradeModuleHolder;
    BOOST_DESCRIBE_CLASS(ModularAbilityUpgrade, (BaseAbilityUpgrade), (), (),
                         (_targetAbilityData, _targetUnitData, _upgradeModuleHolder))
};

// Several upgrades taken as one pick; only the bundle goes through the pool.
class BundleAbilityUpgrade : public BaseAbilityUpgrade {
  public:
    const UnitData* GetTargetUnitData() const override { return _targetUnitData.Get(); }
    const std::vector<Ref<BaseGameplayUpgrade>>& AbilityUpgrades() const { return _abilityUpgrades; }
    // The description when set, then every member's non-empty lines, member by member.
    std::vector<std::string> GetDescription() const override;

  private:
    std::vector<Ref<BaseGameplayUpgrade>> _abilityUpgrades;
    Ref<UnitData> _targetUnitData;
    BOOST_DESCRIBE_CLASS(BundleAbilityUpgrade, (BaseAbilityUpgrade), (), (),
                         (_abilityUpgrades, _targetUnitData))
};

}  // namespace quorvane
