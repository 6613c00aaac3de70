#pragma once
// The inventory-resource bonus of a building: its modules once per full stack of an in-run item, a stack
// being the bonus's amount per increase. It recounts whenever that item's amount changes, so spending
// items below a whole stack takes a stack's worth away again.
//
// It applies nothing until the runtime first recalculates it or restores its stacks.

#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "engine/base/event.h"

#include <string>

namespace quorvane {

class BuildingRuntime;
class GameplayInventorySystem;
class InventoryItem;
class InventoryItemData;

class InventoryResourceBonusTracker {
  public:
    InventoryResourceBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                  GameplayInventorySystem& inventory, const InventoryItemData* item,
                                  int amountPerIncrease);

    Event<int> OnBonusStacksChanged;
    int CurrentBonusStacks() const { return _currentBonusStacks; }

    void Recalculate();
    // Raises no event.
    void RestoreCount();
    void Dispose() { _inventoryConnection.Disconnect(); }

  private:
    int CalculateBonusStacks() const;
    void HandleItemAmountChanged(const InventoryItem& item);

    const BuildingUpgradeModules& _bonusModules;
    GameplayInventorySystem& _inventorySystem;
    const std::string _trackedItemGuid;
    const int _amountPerIncrease;
    UniqueBonusLedger _ledger;
    int _currentBonusStacks = 0;
    bool _isLive = false;
    Connection _inventoryConnection;
};

}  // namespace quorvane
