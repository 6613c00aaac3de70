#pragma once
// What a card drawn from a chest or card pack is worth beyond the draw. A duplicate (the card was already
// unlocked or pending) is credited at once as that card's upgrade material, in the draw's amount, in the
// material of the current cohort. A new card is kept as pending from its draw, so that a quit before its
// unlock screen closes loses nothing; the opening's screens present and unlock it.

#include "engine/base/event.h"

namespace quorvane {

class ChestSystem;
class InventorySystem;
class UnitCardSystem;
struct ChestRewardItem;

class UnitCardUnlockByChestProcessor {
  public:
    UnitCardUnlockByChestProcessor(ChestSystem& chestSystem, UnitCardSystem& unitCardSystem,
                                   InventorySystem& inventorySystem);
    UnitCardUnlockByChestProcessor(const UnitCardUnlockByChestProcessor&) = delete;
    UnitCardUnlockByChestProcessor& operator=(const UnitCardUnlockByChestProcessor&) = delete;

  private:
    void OnChestRewardClaimed(const ChestRewardItem& chestRewardItem);

    ChestSystem& _chestSystem;
    UnitCardSystem& _unitCardSystem;
    InventorySystem& _inventorySystem;
    Connection _rewardClaimed;
};

}  // namespace quorvane
