#pragma once
// The grant path's way into the equipment: every unit of an equipment reward becomes one new, unequipped
// item of the reward's rarity, added in turn. A catalogue item with no equipment definition is logged and
// skipped.

namespace quorvane {

class EquipmentSystem;
class RewardSystem;

void AddEquipmentRewardApplier(RewardSystem& rewards, EquipmentSystem& equipment);

}  // namespace quorvane
