#pragma once
// The building upgrade modules that change a stat of a building's units, or of its own stat block when it
// fields none: flat amounts (grown by the unit card's level for the AddStatUnit kinds), shares, shares of
// the current value, and shares per neighbour. The Global kinds may be applied again by runes to buildings
// placed later.

#include "defs/buildings/building_upgrade_module.h"

namespace quorvane {

// A flat amount added to the building's own stat block.
class AddStatBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Value() const { return _value; }
    std::string GetDescription() const override;
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    std::string GetLongDescription(const IPlacedBuilding& building) const override;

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
    // Unscaled.
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    std::string GetLongDescription(const IPlacedBuilding& building) const override {
        return GetLongDescriptionScaled(building, 0);
    }
    // A units count after the module stays within the unit's maximum.
    std::string GetLongDescriptionScaled(const IPlacedBuilding& building,
                                         float levelMultiplier) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    UnitStatType _statType = UnitStatType::HP;
    float _value = 1;
    BOOST_DESCRIBE_CLASS(AddStatUnitBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _value))
};

// Adds the multiplier times a unit stat's current final value to it; a units amount stays within the
// unit's maximum.
class GlobalAddCurrentStatUnitBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                                      public IGlobalBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    std::string GetDescription() const override;
    std::string GetShortDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    // Without units, the plain text.
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    UnitStatType _statType = UnitStatType::UNITS_AMOUNT;
    float _multiplier = 1;
    BOOST_DESCRIBE_CLASS(GlobalAddCurrentStatUnitBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_statType, _multiplier))
};

class GlobalAddStatUnitBuildingUpgradeModule : public AddStatUnitBuildingUpgradeModule,
                                               public IGlobalBuildingUpgradeModule {
    BOOST_DESCRIBE_CLASS(GlobalAddStatUnitBuildingUpgradeModule, (AddStatUnitBuildingUpgradeModule), (), (),
                         ())
};

// A share of one stat of the building's own stat block.
class MultiplyStatBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    UnitStatType StatType() const { return _statType; }
    float Multiplier() const { return _multiplier; }
    StatMultiplierSourceType SourceType() const { return _sourceType; }
    std::string GetDescription() const override;
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    std::string GetLongDescription(const IPlacedBuilding& building) const override;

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
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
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
    // The count changes as neighbours come and go, so every text is the plain one.
    std::string GetShortDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    std::string GetLongDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    BOOST_DESCRIBE_CLASS(GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule,
                         (MultiplyStatUnitBuildingUpgradeModule), (), (), ())
};

// The multiplier once per occupied neighbour slot, kept up to date by the battle.
class GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule
    : public MultiplyStatUnitBuildingUpgradeModule,
      public IGlobalBuildingUpgradeModule {
  public:
    std::string GetDescription() const override;
    // The count changes as neighbours come and go, so every text is the plain one.
    std::string GetShortDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    std::string GetLongDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    BOOST_DESCRIBE_CLASS(GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule,
                         (MultiplyStatUnitBuildingUpgradeModule), (), (), ())
};

}  // namespace quorvane
