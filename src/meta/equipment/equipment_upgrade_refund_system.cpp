/*
 * Works out a refund by replaying the level-up prices, then claims it and resets the level through
 * the equipment system.
 */
#include "meta/equipment/equipment_upgrade_refund_system.h"

#include "meta/economy/reward_storage.h"
#include "meta/economy/reward_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_system.h"

namespace quorvane {

Rewards EquipmentUpgradeRefundSystem::GetRefundItems(const EquipmentItem& item) const {
    const EquipmentTypeData* typeData = item.Data().GetEquipmentTypeData();
    const InventoryItemData* material = typeData != nullptr ? typeData->EquipmentMaterial() : nullptr;
    RewardStorage storage;
    // The price at a level is what leaving that level costs, so the current level is excluded:
    // level 3 adds the prices read at 0, 1 and 2.
    for (int level = 0; level < item.Level(); ++level)
        for (const PriceData& line : _equipment.Config().LevelUp().GetPrice(item.Rarity(), level, material))
            storage.Add(std::make_shared<Reward>(line.Item(), line.amount));
    return storage.GetRewards();
}

void EquipmentUpgradeRefundSystem::LevelDownAndClaimRefunds(EquipmentItem& item,
                                                            RewardDisplayMode displayMode) {
    // The refund is computed from the item's level, so it must come before LevelDown; at level 0
    // the loop would add nothing.
    _rewards.ClaimReward(GetRefundItems(item), displayMode);
    _equipment.LevelDown(item);
}

}  // namespace quorvane
