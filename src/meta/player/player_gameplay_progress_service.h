#pragma once
// The one-time flag that the player has received in-run coins, which makes the in-run rock-paper-scissors
// and selling buttons available. It turns on once and never off, and its event is raised at most once per
// player.

#include "engine/base/event.h"

namespace quorvane {

class PlayerGameplayProgressService {
  public:
    void LoadData(bool isGameplayCoinsReceivedOnce) {
        _isGameplayCoinsReceivedOnce = isGameplayCoinsReceivedOnce;
    }
    void MarkRpsAvailable();

    bool IsGameplayCoinsReceivedOnce() const { return _isGameplayCoinsReceivedOnce; }
    void SetGameplayCoinsReceivedOnce(bool value) { _isGameplayCoinsReceivedOnce = value; }

    Event<> OnRpsAvailabilityChanged;

  private:
    bool _isGameplayCoinsReceivedOnce = false;
};

}  // namespace quorvane
