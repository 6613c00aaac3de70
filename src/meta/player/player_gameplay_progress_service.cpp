/*
 * Sets the flag before raising the event, so handlers already read it as true.
 */
#include "meta/player/player_gameplay_progress_service.h"

namespace quorvane {

void PlayerGameplayProgressService::MarkRpsAvailable() {
    if (_isGameplayCoinsReceivedOnce)
        return;
    _isGameplayCoinsReceivedOnce = true;
    OnRpsAvailabilityChanged();
}

}  // namespace quorvane
