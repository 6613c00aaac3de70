#pragma once
// The in-run upgrades that reach the board: a building card for the hand (the card every unit card
// carries), random building cards from the pool, modules for standing buildings, castle repair, opened
// slots and the castle card; and the ones that give items: an in-run item, a pending meta reward (the
// add-coins filler of every offer).

#include "defs/buildings/building_types.h"
#include "defs/buildings/building_upgrade_module.h"
#include "defs/items/reward.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

#include <boost/describe/enum.hpp>

namespace quorvane {

class BaseBuildingData;
class InventoryItemData;

// One card of a building for the hand.
class AddBuildingUpgrade : public BaseGameplayUpgrade {
  public:
    // Null while unset.
    const quorvane::BaseBuildingData* BaseBuildingData() const { return _baseBuildingData.Get(); }
    // For a buff card whose description holds "{value}": that text with the first add-stat module's value
    // grown by the unit card's level multipliers in its place; otherwise the plain description.
    std::vector<std::string> GetDescription(const UnitStatMultipliers* levelMultipliers) const;
    using BaseGameplayUpgrade::GetDescription;

  private:
    Ref<quorvane::BaseBuildingData> _baseBuildingData;
    BOOST_DESCRIBE_CLASS(AddBuildingUpgrade, (BaseGameplayUpgrade), (), (), (_baseBuildingData))
};

// Different building cards of the pool, drawn by weight, straight into the hand.
class AddRandomBuildingCardsUpgrade : public BaseGameplayUpgrade {
  public:
    std::int32_t CardsAmount() const { return _cardsAmount; }

  private:
    std::int32_t _cardsAmount = 1;
    BOOST_DESCRIBE_CLASS(AddRandomBuildingCardsUpgrade, (BaseGameplayUpgrade), (), (), (_cardsAmount))
};

// Every matching building, or one random matching building that a module would change.
enum class BuildingUpgradeCellsProviderType : std::int32_t { ALL = 0, SINGLE = 1 };
BOOST_DESCRIBE_ENUM(BuildingUpgradeCellsProviderType, ALL, SINGLE)

// Modules applied to the standing buildings that its target type accepts.
class ModularBuildingUpgrade : public BaseGameplayUpgrade {
  public:
    BuildingUpgradeCellsProviderType CellsProviderType() const { return _cellsProviderType; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const BuildingUpgradeModules& Modules() const { return _upgradeModuleHolder; }
    // Stored with the definition: the list is not empty and every module is global.
    bool IsGlobal() const { return _isGlobal; }
    // What IsGlobal should be for the authored modules.
    bool HasOnlyGlobalModules() const;
    // Whether the target filter accepts a building of this data.
    bool CanTargetBuilding(const quorvane::BaseBuildingData* buildingData) const;
    // The description when it is set, else the modules' texts.
    std::vector<std::string> GetDescription() const override;

  private:
    BuildingUpgradeCellsProviderType _cellsProviderType = BuildingUpgradeCellsProviderType::ALL;
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_AND_TOWERS;
    Ref<quorvane::BaseBuildingData> _specificBuildingData;
    BuildingUpgradeModules _upgradeModuleHolder;
    bool _isGlobal = false;
    BOOST_DESCRIBE_CLASS(ModularBuildingUpgrade, (BaseGameplayUpgrade), (), (),
                         (_cellsProviderType, _targetType, _specificBuildingData, _upgradeModuleHolder,
                          _isGlobal))
};

// The castle back to full health; usable while it is hurt.
class RestoreCastleHealthUpgrade : public BaseGameplayUpgrade {
    BOOST_DESCRIBE_CLASS(RestoreCastleHealthUpgrade, (BaseGameplayUpgrade), (), (), ())
};

// Opens locked slots next to open ones, one at a time.
class UnlockRandomCellsUpgrade : public BaseGameplayUpgrade {
  public:
    std::int32_t CellsAmount() const { return _cellsAmount; }

  private:
    std::int32_t _cellsAmount = 3;
    BOOST_DESCRIBE_CLASS(UnlockRandomCellsUpgrade, (BaseGameplayUpgrade), (), (), (_cellsAmount))
};

// The card of the castle building, handed to the board.
class AddCastleUpgrade : public BaseGameplayUpgrade {
    BOOST_DESCRIBE_CLASS(AddCastleUpgrade, (BaseGameplayUpgrade), (), (), ())
};

class AddInventoryItemUpgrade : public BaseGameplayUpgrade {
  public:
    const quorvane::InventoryItemData* InventoryItemData() const { return _inventoryItemData.Get(); }
    std::int32_t Amount() const { return _amount; }

  private:
    Ref<quorvane::InventoryItemData> _inventoryItemData;
    std::int32_t _amount = 1;
    BOOST_DESCRIBE_CLASS(AddInventoryItemUpgrade, (BaseGameplayUpgrade), (), (),
                         (_inventoryItemData, _amount))
};

// A meta reward that the run pays out at its end.
class RewardUpgrade : public BaseGameplayUpgrade {
  public:
    const RewardData& Reward() const { return _reward; }

  private:
    RewardData _reward;
    BOOST_DESCRIBE_CLASS(RewardUpgrade, (BaseGameplayUpgrade), (), (), (_reward))
};

}  // namespace quorvane
