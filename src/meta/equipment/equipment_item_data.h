#pragma once
// The authored side of equipment: one record per slot type (its pictures and the material its level-ups
// cost) and one per equipment definition. A definition names its slot type, a main castle stat that
// grows with the owned item's rarity and its type's level, and the modifiers that higher rarities
// unlock, first to last. An owned item is a definition at a rarity (EquipmentItem).

#include "defs/items/inventory_item_data.h"
#include "defs/stats/player_stat_config.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"
#include "meta/equipment/equipment_type.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class BaseModifier;

class EquipmentTypeData {
  public:
    EquipmentTypeData() = default;
    EquipmentTypeData(EquipmentType type, const InventoryItemData* material);

    const std::string& Guid() const { return _guid; }
    EquipmentType Type() const { return _type; }
    // The empty slot, and the type mark drawn on items of the type.
    const SpriteName& Icon() const { return _icon; }
    const SpriteName& OutlineIcon() const { return _outlineIcon; }
    // Every level-up of the type costs some of it.
    const InventoryItemData* EquipmentMaterial() const { return _equipmentMaterial.Get(); }

  private:
    std::string _guid;
    EquipmentType _type = EquipmentType::WEAPON;
    SpriteName _icon;
    SpriteName _outlineIcon;
    Ref<InventoryItemData> _equipmentMaterial;
    BOOST_DESCRIBE_CLASS(EquipmentTypeData, (), (), (),
                         (_guid, _type, _icon, _outlineIcon, _equipmentMaterial))
};

using EquipmentModifierList = std::vector<std::shared_ptr<const BaseModifier>>;

class EquipmentItemData : public BaseEquipmentItemData {
  public:
    EquipmentItemData() = default;
    EquipmentItemData(const EquipmentTypeData* typeData, UpgradablePlayerStatData mainStat,
                      EquipmentModifierList modifiers);

    const EquipmentTypeData* GetEquipmentTypeData() const { return _equipmentTypeData.Get(); }
    // WEAPON while the type data is missing, which the content check reports.
    EquipmentType GetEquipmentType() const;
    const UpgradablePlayerStatData& MainStatData() const { return _mainStatData; }
    const EquipmentModifierList& EquipmentModifiers() const { return _equipmentModifiers; }
    // The highest 0-based level: one less than the main stat's multipliers.
    int MaxLevel() const { return static_cast<int>(_mainStatData.MultiplierByLevel().size()) - 1; }
    // The first modifiers, one per rarity step above COMMON, in authored order.
    std::vector<const BaseModifier*> GetUnlockedModifiers(RarityType rarity) const;

  private:
    Ref<EquipmentTypeData> _equipmentTypeData;
    UpgradablePlayerStatData _mainStatData;
    EquipmentModifierList _equipmentModifiers;
    BOOST_DESCRIBE_CLASS(EquipmentItemData, (BaseEquipmentItemData), (), (),
                         (_equipmentTypeData, _mainStatData, _equipmentModifiers))
};

}  // namespace quorvane
