#pragma once
// The chest openings' view of the chest system and the unit cards: a draw is counted and reported by the
// chest system, and a duplicate card is credited here as that card's upgrade material as soon as it is
// drawn. A new card is kept as pending at once, so that a quit loses nothing, and unlocked when its unlock
// screen closes.

#include "meta/economy/chest_opening.h"

#include "engine/base/event.h"

namespace quorvane {

class ChestSystem;
class UnitCardSystem;

class UnitCardChestCards final : public ChestCards {
  public:
    UnitCardChestCards(ChestSystem& chestSystem, UnitCardSystem& unitCardSystem, InventorySystem& inventory);

    ChestRewardItem OpenChest(const ChestData& chest) override;
    const InventoryItemData* MaterialOf(const UnitCardItemData& card) const override;
    void UnlockItem(const UnitCardItemData& card) override;

  private:
    void Credit(const ChestRewardItem& item);

    ChestSystem& _chestSystem;
    UnitCardSystem& _unitCardSystem;
    InventorySystem& _inventory;
    Connections _connections;
};

}  // namespace quorvane
