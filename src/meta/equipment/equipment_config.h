#pragma once
// The root of the authored equipment: every definition, by guid and by slot type; the level-up prices,
// one row per rarity and one entry per level; an order of slot types for lists; and a bundle of
// equipment that offers may grant. Read-only once loaded.

#include "defs/items/price_data.h"
#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"
#include "meta/equipment/equipment_item_data.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

struct EquipmentLevelUpPrice {
    Price price;
    int materialAmount = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentLevelUpPrice, (), (price, materialAmount))

// One rarity's prices, by the level being left.
struct EquipmentLevelUpPrices {
    std::vector<EquipmentLevelUpPrice> prices;
    // The level clamped to the row; the row must not be empty.
    const EquipmentLevelUpPrice& GetPrice(int level) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentLevelUpPrices, (), (prices))

struct EquipmentLevelUpCollection {
    // By rarity value, not clamped: content holds a row for every rarity an item can have.
    std::vector<EquipmentLevelUpPrices> levelUpPrices;
    // The row's authored lines, then always one line of the material.
    Price GetPrice(RarityType rarity, int level, const InventoryItemData* material) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentLevelUpCollection, (), (levelUpPrices))

struct EquipmentCollection {
    OrderedMap<std::string, Ref<EquipmentItemData>> items;
    OrderedMap<EquipmentType, std::vector<Ref<EquipmentItemData>>> itemsByType;
    std::string folderPath;  // where the definitions are authored

    const EquipmentItemData* GetItemData(const std::string& guid) const;
    const std::vector<Ref<EquipmentItemData>>* GetEquipmentsByType(EquipmentType type) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentCollection, (), (items, itemsByType, folderPath))

struct EquipmentRuleToSortByType {
    std::vector<Ref<EquipmentTypeData>> types;
    // In rule order, each type's definitions in their previous order; types the rule lacks are dropped.
    void SortEquipmentByType(std::vector<const EquipmentItemData*>& list) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentRuleToSortByType, (), (types))

class EquipmentConfig {
  public:
    EquipmentConfig() = default;
    EquipmentConfig(EquipmentCollection equipments, EquipmentLevelUpCollection levelUp)
        : _equipments(std::move(equipments)), _levelUp(std::move(levelUp)) {}

    const EquipmentCollection& Equipments() const { return _equipments; }
    const EquipmentLevelUpCollection& LevelUp() const { return _levelUp; }
    const EquipmentRuleToSortByType& RuleToSortByType() const { return _ruleToSortByType; }
    const InventoryItemBundleData* EquipmentItemBundle() const { return _equipmentItemBundle.Get(); }

  private:
    std::string _guid;
    EquipmentCollection _equipments;
    EquipmentLevelUpCollection _levelUp;
    EquipmentRuleToSortByType _ruleToSortByType;
    Ref<InventoryItemBundleData> _equipmentItemBundle;
    BOOST_DESCRIBE_CLASS(EquipmentConfig, (), (), (),
                         (_guid, _equipments, _levelUp, _ruleToSortByType, _equipmentItemBundle))
};

}  // namespace quorvane
