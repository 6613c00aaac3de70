#pragma once
// The danger flag of a fight: set while the player has no units left and enemies remain, for the battle
// interface's alert glow. It follows both sides' counts and announces only changes.

#include "engine/base/event.h"

namespace quorvane {

class UnitCountTrackerFactory;
class UnitCountTracker;

class GameplayDangerousTracker {
  public:
    explicit GameplayDangerousTracker(UnitCountTrackerFactory& trackers);

    Event<> OnDangerousStatusChanged;

    void Initialize();
    void Dispose();
    bool IsDangerous() const { return _isDangerous; }

  private:
    void Refresh();

    UnitCountTracker& _playerUnitCountTracker;
    UnitCountTracker& _enemyUnitCountTracker;
    Connections _connections;
    bool _isDangerous = false;
};

}  // namespace quorvane
