#pragma once
// Marks the first in-run coin of a player's life, which makes the in-run rock-paper-scissors available:
// until the player's flag is set it watches the run's item of the gameplay currency, and the first time
// its amount rises above 0 it marks the flag and stops. A player who has the flag is not watched at all.

#include "engine/base/event.h"

namespace quorvane {

class InventoryItem;
class PlayerGameplayProgressService;

class PlayerGameplayProgressTracker {
  public:
    // The run's item of the gameplay currency, as the in-run inventory holds it; none: nothing to watch.
    PlayerGameplayProgressTracker(PlayerGameplayProgressService& progressService,
                                  InventoryItem* gameplayCurrency)
        : _progressService(progressService), _gameplayCurrency(gameplayCurrency) {}

    void Initialize();
    void Dispose() { _trackedItem.Disconnect(); }
    bool IsWatching() const { return _trackedItem.IsConnected(); }

  private:
    void OnAmountChanged(const InventoryItem& item);

    PlayerGameplayProgressService& _progressService;
    InventoryItem* _gameplayCurrency;
    Connection _trackedItem;
};

}  // namespace quorvane
