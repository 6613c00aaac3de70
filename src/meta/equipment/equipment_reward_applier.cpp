/*
 * Hooks equipment into the reward system with an applier for BaseEquipmentItemData. The applier
 * keeps a reference to the equipment system, which must outlive it.
 */
#include "meta/equipment/equipment_reward_applier.h"

#include "engine/base/log.h"
#include "meta/economy/reward_system.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"

namespace quorvane {

void AddEquipmentRewardApplier(RewardSystem& rewards, EquipmentSystem& equipment) {
    rewards.AddApplier<BaseEquipmentItemData>([&equipment](const Reward& reward) {
        const auto* data = dynamic_cast<const EquipmentItemData*>(reward.InventoryItemData());
        if (data == nullptr) {
            log::Warn("[RewardSystem] {} has no equipment definition; its reward is skipped",
                      reward.InventoryItemData()->Guid());
            return;
        }
        // Each unit needs an object of its own, since the equipment finds and erases items by
        // pointer. An amount of zero or less adds nothing.
        for (int i = 0; i < reward.Amount(); ++i)
            equipment.AddItem(equipment.CreateEquipmentItem(*data, reward.EquipmentRarity(), false));
    });
}

}  // namespace quorvane
