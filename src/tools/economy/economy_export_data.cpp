/*
 * Picks the level-up table and the item columns of an export and looks up item notes, from the
 * record's own fields.
 */
#include "tools/economy/economy_export_data.h"

namespace quorvane {

const CollectibleLevelUpCollection* EconomyExportData::UnitCardLevelUpCollection() const {
    // For CohortA a missing cohort config gives null; there is no fallback to the table below.
    if (_cardPackVariant == quorvane::CardPackVariant::CohortA)
        return _unitCardCohortConfig.Get() != nullptr ? &_unitCardCohortConfig->LevelUp() : nullptr;
    return _unitCardLevelUpCollection.Get();
}

void EconomyExportData::AddItemColumns(std::vector<EconomyItemColumn>& columns,
                                       const std::vector<Ref<InventoryItemData>>& items) {
    for (const Ref<InventoryItemData>& item : items)
        columns.emplace_back(item.Get());
}

std::vector<EconomyItemColumn> EconomyExportData::GetOrderedItems() const {
    std::vector<EconomyItemColumn> columns;
    AddItemColumns(columns, _currencyItems);
    AddItemColumns(columns, _materialItems);
    AddItemColumns(columns, _otherItems);
    // These columns carry no item and a value of 0.
    for (const char* title : HARDCODED_OTHER_ITEMS)
        columns.emplace_back(std::string(title));
    return columns;
}

std::string EconomyExportData::GetItemNote(const InventoryItemData* item) const {
    // A null item matches an entry whose own item is unset.
    for (const EconomyDerivedItemValue& value : _derivedItemValues)
        if (value.Item() == item)
            return value.Note();
    return {};
}

}  // namespace quorvane
