#pragma once
// The chest openings' view of the chest system and the unit cards: a draw is counted and reported by the
// chest system, whose claim the unit card chest processor credits, and a new card is unlocked when its
// unlock screen closes.

#include "meta/economy/chest_opening.h"

namespace quorvane {

class ChestSystem;
class UnitCardSystem;

class UnitCardChestCards final : public ChestCards {
  public:
    UnitCardChestCards(ChestSystem& chestSystem, UnitCardSystem& unitCardSystem);

    ChestRewardItem OpenChest(const ChestData& chest) override;
    const InventoryItemData* MaterialOf(const UnitCardItemData& card) const override;
    void UnlockItem(const UnitCardItemData& card) override;

  private:
    ChestSystem& _chestSystem;
    UnitCardSystem& _unitCardSystem;
};

}  // namespace quorvane
