#pragma once
// The base of in-run upgrades of one unit type's stats, and the modules they would be built from. No
// concrete unit upgrade kind exists, so nothing applies these modules; their texts are what cards would
// show.

#include "defs/stats/stat_types.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

#include <string>

namespace quorvane {

class UnitData;

class BaseUnitUpgrade : public BaseGameplayUpgrade {
  public:
    virtual const UnitData* GetTargetUnitData() const = 0;
    BOOST_DESCRIBE_CLASS(BaseUnitUpgrade, (BaseGameplayUpgrade), (), (), ())
};

// Each module changes one stat of the unit.
class BaseUnitUpgradeModule {
  public:
    virtual ~BaseUnitUpgradeModule() = 0;
    virtual std::string GetDescription() const = 0;
    UnitStatType StatType() const { return _statType; }

  private:
    UnitStatType _statType = UnitStatType::HP;
    BOOST_DESCRIBE_CLASS(BaseUnitUpgradeModule, (), (), (), (_statType))
};

class AddStatUnitUpgradeModule : public BaseUnitUpgradeModule {
  public:
    float Value() const { return _value; }
    std::string GetDescription() const override;

  private:
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatUnitUpgradeModule, (BaseUnitUpgradeModule), (), (), (_value))
};

class MultiplyStatUnitUpgradeModule : public BaseUnitUpgradeModule {
  public:
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;

  private:
    float _multiplier = 0.1f;
    BOOST_DESCRIBE_CLASS(MultiplyStatUnitUpgradeModule, (BaseUnitUpgradeModule), (), (), (_multiplier))
};

class MultiplyDeathBuffUnitUpgradeModule : public BaseUnitUpgradeModule {
  public:
    float Percent() const { return _percent; }
    std::string GetDescription() const override;

  private:
    float _percent = 0;
    BOOST_DESCRIBE_CLASS(MultiplyDeathBuffUnitUpgradeModule, (BaseUnitUpgradeModule), (), (), (_percent))
};

class MultiplyGroupBuffUnitUpgradeModule : public BaseUnitUpgradeModule {
  public:
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;

  private:
    float _multiplier = 0.1f;
    BOOST_DESCRIBE_CLASS(MultiplyGroupBuffUnitUpgradeModule, (BaseUnitUpgradeModule), (), (), (_multiplier))
};

}  // namespace quorvane
