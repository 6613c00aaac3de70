/*
 * Answers lookups in the authored equipment and reorders item lists by slot type. A guid or type
 * that is not found gives null, whereas a rarity without a price row throws from the
 * bounds-checked access.
 */
#include "meta/equipment/equipment_config.h"

#include <algorithm>

namespace quorvane {

const EquipmentLevelUpPrice& EquipmentLevelUpPrices::GetPrice(int level) const {
    const int last = static_cast<int>(prices.size()) - 1;
    // With 3 entries, level 7 reads entry 2 and level -1 reads entry 0.
    return prices[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

Price EquipmentLevelUpCollection::GetPrice(RarityType rarity, int level,
                                           const InventoryItemData* material) const {
    const EquipmentLevelUpPrice& entry = levelUpPrices.at(static_cast<std::size_t>(rarity)).GetPrice(level);
    // A copy, so that appending the material line leaves the authored price unchanged.
    Price price = entry.price;
    price.emplace_back(material, entry.materialAmount);
    return price;
}

const EquipmentItemData* EquipmentCollection::GetItemData(const std::string& guid) const {
    const auto it = items.find(guid);
    return it == items.end() ? nullptr : it->second.Get();
}

const std::vector<Ref<EquipmentItemData>>* EquipmentCollection::GetEquipmentsByType(
    EquipmentType type) const {
    const auto it = itemsByType.find(type);
    return it == itemsByType.end() ? nullptr : &it->second;
}

void EquipmentRuleToSortByType::SortEquipmentByType(std::vector<const EquipmentItemData*>& list) const {
    std::vector<const EquipmentItemData*> sorted;
    sorted.reserve(list.size());
    // One pass over the list per type keeps the items of a type in their earlier order. Null
    // entries are dropped, and a type listed twice in the rule would put its items in twice.
    for (const Ref<EquipmentTypeData>& type : types)
        for (const EquipmentItemData* item : list)
            if (item != nullptr && item->GetEquipmentTypeData() == type.Get())
                sorted.push_back(item);
    list = std::move(sorted);
}

}  // namespace quorvane
