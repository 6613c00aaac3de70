/*
 * Turns the reroll config and the meta perk into counts in the run's inventory, then reads and
 * lowers those counts as rerolls are spent. The inventory is the only store of the counts, so
 * Initialize has to come before the queries, and a second call would add its grant on top of the
 * first. An item unset in the config is skipped when granting or spending and counts as 0.
 */
#include "battle/run/upgrades/reroll_system.h"

#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "core/analytics/player_progress.h"
#include "meta/economy/inventory_system.h"

namespace quorvane {

void RerollSystem::Initialize() {
    const InventoryItemData* perk = _config.FreeRerollsPerkItem();
    const InventoryItem* perkItem = perk ? _metaInventorySystem.GetItem(perk->Guid()) : nullptr;
    const std::int32_t perkRerolls = perkItem ? perkItem->Amount() : 0;
    // The perk is tested before the gift, so a perk of 3 gives 3 free and 5 rewarded rerolls even
    // to a player whose gift is unused.
    if (perkRerolls > 0) {
        Add(_config.FreeRerollItem(), perkRerolls);
        Add(_config.RvRerollItem(), SESSION_RV_REROLLS);
    } else if (!_runtimeData.HasUsedFreeReroll()) {
        // Granting does not set the flag; only spending a free reroll does, so the gift returns
        // each run until then.
        Add(_config.FreeRerollItem(), INITIAL_FREE_REROLLS);
        Add(_config.RvRerollItem(), INITIAL_RV_REROLLS_WITH_FREE);
    } else {
        Add(_config.RvRerollItem(), SESSION_RV_REROLLS);
    }
}

void RerollSystem::UseFreeReroll() {
    if (const InventoryItemData* item = _config.FreeRerollItem())
        _inventorySystem.RemoveAmount(item->Guid(), 1);
    _runtimeData.MarkFreeRerollUsed();
}

void RerollSystem::UseRvReroll() {
    if (HasUnlimitedRvRerolls())
        return;
    if (const InventoryItemData* item = _config.RvRerollItem())
        _inventorySystem.RemoveAmount(item->Guid(), 1);
}

bool RerollSystem::HasUnlimitedRvRerolls() const {
    return _endlessRunContext.IsEndlessRun();
}

std::int32_t RerollSystem::FreeRerollsRemaining() const {
    return AmountOf(_config.FreeRerollItem());
}

std::int32_t RerollSystem::RvRerollsRemaining() const {
    return AmountOf(_config.RvRerollItem());
}

void RerollSystem::Add(const InventoryItemData* item, std::int32_t amount) {
    if (item != nullptr)
        _inventorySystem.AddAmount(item->Guid(), amount);
}

std::int32_t RerollSystem::AmountOf(const InventoryItemData* item) const {
    const InventoryItem* held = item ? _inventorySystem.GetItem(item->Guid()) : nullptr;
    return held ? held->Amount() : 0;
}

}  // namespace quorvane
