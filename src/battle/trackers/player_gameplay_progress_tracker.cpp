/*
 * Connects to the currency item only while the progress flag is unset, and drops that connection
 * from inside its own callback.
 */
#include "battle/trackers/player_gameplay_progress_tracker.h"

#include "meta/economy/inventory_item.h"
#include "meta/player/player_gameplay_progress_service.h"

namespace quorvane {

void PlayerGameplayProgressTracker::Initialize() {
    Dispose();
    if (_progressService.IsGameplayCoinsReceivedOnce() || _gameplayCurrency == nullptr)
        return;
    _trackedItem =
        _gameplayCurrency->OnAmountChanged.Connect([this](InventoryItem& item) { OnAmountChanged(item); });
}

void PlayerGameplayProgressTracker::OnAmountChanged(const InventoryItem& item) {
    // A change that leaves the amount at 0 keeps the watch going.
    if (item.Amount() <= 0)
        return;
    _progressService.MarkRpsAvailable();
    _trackedItem.Disconnect();
}

}  // namespace quorvane
