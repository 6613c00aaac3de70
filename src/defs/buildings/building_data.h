#pragma once
// The building cards that place a building on an empty slot: towers and ability-cast buildings, which
// shoot or cast through their tower definition; unit-spawn and graveyard buildings, which field units;
// power-ups, which change their neighbours; the castle, mirrors and resource buildings. Each names the
// template of the building it places.

#include "defs/buildings/base_building_data.h"
#include "defs/buildings/unique_bonus_holder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class AbilityData;
class InventoryItemData;
class TowerData;
class UnitData;

// The cards that place a building, each naming the template of the building it places.
class PlacedBuildingData : public BaseBuildingData {
  public:
    const NodeTemplate* Template() const override { return _template.Get(); }

  private:
    Ref<NodeTemplate> _template;
    BOOST_DESCRIBE_CLASS(PlacedBuildingData, (BaseBuildingData), (), (), (_template))
};

// The cards whose building fights through its tower definition's main ability.
class MainAbilityBuildingData : public PlacedBuildingData {
  public:
    const UniqueBonusHolder* UniqueBonus() const override { return _uniqueBonus ? &*_uniqueBonus : nullptr; }
    const quorvane::TowerData* TowerData() const { return _towerData.Get(); }
    // Null without a tower definition.
    const AbilityData* MainAbility() const;
    // The tower definition of a card of these kinds; null for any other card, and without one.
    static const quorvane::TowerData* TowerDataOf(const BaseBuildingData* card);

  private:
    Ref<quorvane::TowerData> _towerData;
    std::optional<UniqueBonusHolder> _uniqueBonus;
    BOOST_DESCRIBE_CLASS(MainAbilityBuildingData, (PlacedBuildingData), (), (), (_towerData, _uniqueBonus))
};

// The cards whose building fields units of one type.
class FieldingBuildingData : public PlacedBuildingData {
  public:
    const UniqueBonusHolder* UniqueBonus() const override { return _uniqueBonus ? &*_uniqueBonus : nullptr; }
    // The unit the building fields; null while unset.
    const UnitData* SpawnUnit() const { return _spawnUnit.Get(); }
    // The unit of a card of these kinds; null for any other card, and while unset.
    static const UnitData* SpawnUnitOf(const BaseBuildingData* card);

  private:
    Ref<UnitData> _spawnUnit;
    std::optional<UniqueBonusHolder> _uniqueBonus;
    BOOST_DESCRIBE_CLASS(FieldingBuildingData, (PlacedBuildingData), (), (), (_spawnUnit, _uniqueBonus))
};

// Towers fire their tower definition's main ability.
class TowerBuildingData : public MainAbilityBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::TOWER; }

  private:
    BOOST_DESCRIBE_CLASS(TowerBuildingData, (MainAbilityBuildingData), (), (), ())
};

class UnitSpawnBuildingData : public FieldingBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::UNIT_SPAWN; }

  private:
    BOOST_DESCRIBE_CLASS(UnitSpawnBuildingData, (FieldingBuildingData), (), (), ())
};

// Changes the buildings next to it, or random ones, through its modules.
class PowerUpBuildingData : public PlacedBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::POWER_UP; }
    bool RequiresAdjacencyToAffect() const override { return !TargetsRandomBuildings(); }
    PowerUpActivationType ActivationType() const { return _activationType; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    std::int32_t RandomTargetCount() const { return _randomTargetCount; }
    // The one card a SPECIFIC_BUILDING power-up acts on; null while unset.
    const BaseBuildingData* SpecificBuildingData() const { return _specificBuildingData.Get(); }
    PowerUpCellsProviderType CellsProviderType() const { return _cellsProviderType; }
    const BuildingUpgradeModules& UpgradeModuleHolder() const { return _upgradeModuleHolder; }
    bool AffectsFuturePlacements() const { return _activationType != PowerUpActivationType::INSTANT; }
    bool TargetsRandomBuildings() const {
        return _targetType == UpgradeBuildingTargetType::RANDOM_UPGRADABLE;
    }

    // Whether the power-up can change a card in the hand: its target type accepts the card and a module
    // would change the building that the card places.
    bool CanAffectBuildingType(const BaseBuildingData& data) const;
    // True when any module would change the card's building; false for an empty list.
    bool WouldHaveEffect(const BaseBuildingData& data) const;
    // Each module's text, in order, leaving out empty ones.
    std::vector<std::string> GetDescription() const { return DescribeModules(_upgradeModuleHolder); }
    // Each module's current and next value on a standing building, in order, leaving out empty ones.
    std::vector<std::string> GetUpgradeDescription(const IPlacedBuilding& building) const {
        return DescribeModulesLong(_upgradeModuleHolder, building);
    }

  private:
    PowerUpActivationType _activationType = PowerUpActivationType::PLACEMENT_PROCESSING;
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_AND_TOWERS;
    Ref<BaseBuildingData> _specificBuildingData;
    std::int32_t _randomTargetCount = 1;
    PowerUpCellsProviderType _cellsProviderType = PowerUpCellsProviderType::ALL_CELLS;
    BuildingUpgradeModules _upgradeModuleHolder;
    BOOST_DESCRIBE_CLASS(PowerUpBuildingData, (PlacedBuildingData), (), (),
                         (_activationType, _targetType, _specificBuildingData, _randomTargetCount,
                          _cellsProviderType, _upgradeModuleHolder))
};

class CastleBuildingData : public PlacedBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::CASTLE; }

  private:
    BOOST_DESCRIBE_CLASS(CastleBuildingData, (PlacedBuildingData), (), (), ())
};

// Copies the units of a neighbour that fields units.
class MirrorBuildingData : public PlacedBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::MIRROR; }

  private:
    BOOST_DESCRIBE_CLASS(MirrorBuildingData, (PlacedBuildingData), (), (), ())
};

// Grants an amount of an in-run item.
class ResourceBuildingData : public PlacedBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::RESOURCE; }
    const quorvane::InventoryItemData* InventoryItemData() const { return _inventoryItemData.Get(); }
    std::int32_t Amount() const { return _amount; }

  private:
    Ref<quorvane::InventoryItemData> _inventoryItemData;
    std::int32_t _amount = 1;
    BOOST_DESCRIBE_CLASS(ResourceBuildingData, (PlacedBuildingData), (), (), (_inventoryItemData, _amount))
};

// Casts its tower definition's main ability over the field.
class AbilityCastBuildingData : public MainAbilityBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::ABILITY_CAST; }

  private:
    BOOST_DESCRIBE_CLASS(AbilityCastBuildingData, (MainAbilityBuildingData), (), (), ())
};

// Fields a unit each time enough allies have died.
class GraveyardBuildingData : public FieldingBuildingData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::GRAVEYARD; }

  private:
    BOOST_DESCRIBE_CLASS(GraveyardBuildingData, (FieldingBuildingData), (), (), ())
};

}  // namespace quorvane
