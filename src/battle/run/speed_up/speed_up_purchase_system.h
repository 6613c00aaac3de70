#pragma once
// Whether the accelerated game speed may be used on the stage being played: unlocked for this stage by a
// rewarded video, or for good by holding the unlimited item. One for the whole application; the stage
// unlock is kept in memory and goes back with a resumed run's snapshot.

#include "engine/base/event.h"

namespace quorvane {

class InventorySystem;
class SpeedUpConfig;

class SpeedUpPurchaseSystem {
  public:
    SpeedUpPurchaseSystem(const SpeedUpConfig& speedUpConfig, InventorySystem& inventorySystem);
    SpeedUpPurchaseSystem(const SpeedUpPurchaseSystem&) = delete;
    SpeedUpPurchaseSystem& operator=(const SpeedUpPurchaseSystem&) = delete;

    Event<> OnUnlockedStatusChanged;

    bool HasUnlimitedSpeedUp() const;
    bool IsUnlockedForCurrentStage() const { return _isUnlockedForCurrentStage || HasUnlimitedSpeedUp(); }
    // Raises only when the stage unlock changes.
    void SetUnlocked(bool unlocked);
    // A finished or abandoned stage asks for a new video on the next one, unless the item is held.
    void ResetForNewStage();

  private:
    const SpeedUpConfig& _speedUpConfig;
    InventorySystem& _inventorySystem;
    bool _isUnlockedForCurrentStage = false;
};

}  // namespace quorvane
