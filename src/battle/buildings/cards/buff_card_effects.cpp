/*
 * Turns buff cards into module applications on one building's runtime, with a matching check for
 * whether a card may be played there. The checks only ask whether some module would change the
 * runtime, while the apply functions write to it and do not repeat the checks. Plain and random
 * buffs share one entry point that branches on the card's dynamic type; resource buffs also read
 * and empty a stock in the run's inventory.
 */
#include "battle/buildings/cards/buff_card_effects.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "core/random/random_service.h"
#include "defs/buildings/action_card_data.h"
#include "defs/items/inventory_item_data.h"

#include <vector>

namespace quorvane {
namespace {

// Filters first and draws second, so the draw cannot land on a module that would do nothing: with
// three modules of which two would change the building, the choice is between those two. With no
// candidate it returns before drawing, and the Building channel does not advance.
void ApplyRandomModule(const RandomBuffBuildingData& card, BuildingRuntime& runtime,
                       const UnitStatMultipliers* levelMultipliers) {
    // Borrowed pointers; the card keeps ownership of its modules.
    std::vector<const BaseBuildingUpgradeModule*> candidates;
    for (const auto& module : card.UpgradeModuleHolder())
        if (module && WouldHaveEffect(*module, runtime))
            candidates.push_back(module.get());
    if (candidates.empty())
        return;
    const int index =
        RandomService::GetInt(0, static_cast<std::int32_t>(candidates.size()), RandomChannels::Building);
    const BaseBuildingUpgradeModule& module = *candidates[static_cast<std::size_t>(index)];
    // The module picks its own factor from the level multipliers, which may be null.
    ApplyScaled(module, runtime, module.GetLevelMultiplier(levelMultipliers));
}

}  // namespace

bool WouldHaveEffect(const BuffBuildingData& card, BuildingRuntime& runtime) {
    return AnyModuleWouldHaveEffect(card.UpgradeModuleHolder(), runtime);
}

// The target filter is asked first, so a building of the wrong kind is refused without looking at
// its runtime.
bool CanTargetBuilding(const BuffBuildingData& card, BaseBuilding& building) {
    return card.AcceptsBuildingData(&building.BuildingData()) && WouldHaveEffect(card, building.Runtime());
}

void ApplyToBuilding(const BuffBuildingData& card, BuildingRuntime& runtime,
                     const UnitStatMultipliers* levelMultipliers) {
    // This test has to come before the loop: a random card is also a BuffBuildingData, and falling
    // through would apply all its modules instead of one.
    if (const auto* random = dynamic_cast<const RandomBuffBuildingData*>(&card)) {
        ApplyRandomModule(*random, runtime, levelMultipliers);
        return;
    }
    for (const auto& module : card.UpgradeModuleHolder())
        if (module)
            ApplyScaled(*module, runtime, module->GetLevelMultiplier(levelMultipliers));
}

bool HasRequiredResource(const ResourceBuffBuildingData& card, const GameplayInventorySystem* inventory) {
    if (inventory == nullptr)
        return true;
    // With an inventory present, a card that names no item, or an item the inventory does not
    // hold, counts as lacking the resource.
    const InventoryItemData* item = card.ConsumeInventoryItem();
    const InventoryItem* held = item != nullptr ? inventory->GetItem(item->Guid()) : nullptr;
    return held != nullptr && held->Amount() > 0;
}

bool WouldHaveEffect(const ResourceBuffBuildingData& card, BuildingRuntime& runtime) {
    return AnyModuleWouldHaveEffect(card.UpgradeModuleHolder(), runtime);
}

bool CanTargetBuilding(const ResourceBuffBuildingData& card, BaseBuilding& building,
                       const GameplayInventorySystem* inventory) {
    return card.AcceptsBuildingData(&building.BuildingData()) && HasRequiredResource(card, inventory) &&
           WouldHaveEffect(card, building.Runtime());
}

// The whole stock goes, whatever it was; each item spent applies every module once, unscaled.
void ApplyToBuilding(const ResourceBuffBuildingData& card, BuildingRuntime& runtime,
                     GameplayInventorySystem& inventory) {
    const InventoryItemData* item = card.ConsumeInventoryItem();
    if (item == nullptr)
        return;
    const InventoryItem* held = inventory.GetItem(item->Guid());
    // The amount is copied out before the stock is set to zero, because the loop below still needs
    // it. A stock of 3 on a card with two modules applies the pair three times; an absent item
    // gives 0 and no application.
    const int amount = held != nullptr ? held->Amount() : 0;
    inventory.SetAmount(item->Guid(), 0);
    for (int i = 0; i < amount; ++i)
        ApplyModules(card.UpgradeModuleHolder(), runtime);
}

}  // namespace quorvane
