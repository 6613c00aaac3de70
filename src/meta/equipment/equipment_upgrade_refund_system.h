#pragma once
// Sets a slot type's level back to 0 and gives back what its levels cost: the price of every level from
// 0 up to the current one, read as a level-up would read it with the rarity of the item asked for,
// whatever items paid for the levels. Equal items are added up, in the order each first occurs.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"

namespace quorvane {

class EquipmentItem;
class EquipmentSystem;
class RewardSystem;

class EquipmentUpgradeRefundSystem {
  public:
    EquipmentUpgradeRefundSystem(EquipmentSystem& equipment, RewardSystem& rewards)
        : _equipment(equipment), _rewards(rewards) {}
    EquipmentUpgradeRefundSystem(const EquipmentUpgradeRefundSystem&) = delete;
    EquipmentUpgradeRefundSystem& operator=(const EquipmentUpgradeRefundSystem&) = delete;

    // Empty at level 0.
    Rewards GetRefundItems(const EquipmentItem& item) const;
    // The refund is claimed first, with no economy transaction, and then the level goes to 0.
    void LevelDownAndClaimRefunds(EquipmentItem& item, RewardDisplayMode displayMode);

  private:
    EquipmentSystem& _equipment;
    RewardSystem& _rewards;
};

}  // namespace quorvane
