#include "battle/board/card_targets.h"

#include "battle/buildings/base_building.h"

#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/buildings/action_card_data.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

namespace {

// A resource-buff card needs some of its item in the run's inventory.
bool HasRequiredResource(const ResourceBuffBuildingData& card, const GameplayInventorySystem& inventory) {
    const InventoryItemData* item = card.ConsumeInventoryItem();
    const InventoryItem* held = item != nullptr ? inventory.GetItem(item->Guid()) : nullptr;
    return held != nullptr && held->Amount() > 0;
}

}  // namespace

bool CanCardActOnBuilding(const BaseBuildingData& card, BaseBuilding& building,
                          const GameplayInventorySystem* inventory) {
    const BaseBuildingData* data = &building.BuildingData();
    // Buff cards are not yet asked whether their modules would change the building.
    if (const auto* buff = dynamic_cast<const BuffBuildingData*>(&card))
        return buff->AcceptsBuildingData(data);
    if (const auto* resourceBuff = dynamic_cast<const ResourceBuffBuildingData*>(&card))
        return inventory != nullptr && resourceBuff->AcceptsBuildingData(data) &&
               HasRequiredResource(*resourceBuff, *inventory);
    if (const auto* levelUp = dynamic_cast<const LevelUpBuildingData*>(&card))
        return levelUp->CanTargetBuilding(building.Runtime());
    if (const auto* reforge = dynamic_cast<const ReforgeBuildingData*>(&card))
        return reforge->CanTargetBuilding(data);
    if (const auto* deconstruct = dynamic_cast<const DeconstructBuildingData*>(&card))
        return deconstruct->CanTargetBuilding(data);
    if (dynamic_cast<const DestroyExpandBuildingData*>(&card) != nullptr)
        return true;
    return IsMergeableInto(card, building);
}

bool IsMergeableInto(const BaseBuildingData& card, const BaseBuilding& building) {
    return &building.BuildingData() == &card &&
           building.Runtime().LevelIndex() < building.Runtime().MaxLevelIndex();
}

}  // namespace quorvane
