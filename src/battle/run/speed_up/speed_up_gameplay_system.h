#pragma once
// The battle's game speed: normal or accelerated. One per battle scene, so every battle starts at normal
// speed; a finished or abandoned stage returns to it and gives up the stage's unlock, and a resumed run
// gets both back from its snapshot. The speed goes through the time service, which holds a new scale
// back while the game is paused and applies it when the last pause ends.

#include "engine/base/event.h"

namespace quorvane {

class SpeedUpConfig;
class SpeedUpPurchaseSystem;
class StageSystem;

class SpeedUpGameplaySystem {
  public:
    SpeedUpGameplaySystem(const SpeedUpConfig& speedUpConfig, SpeedUpPurchaseSystem& speedUpPurchaseSystem,
                          StageSystem& stageSystem);
    SpeedUpGameplaySystem(const SpeedUpGameplaySystem&) = delete;
    SpeedUpGameplaySystem& operator=(const SpeedUpGameplaySystem&) = delete;

    Event<> OnSpeedUpStateChanged;

    // The battle scene's start-up and end.
    void Initialize();
    void Dispose();

    bool IsSpeedUpEnabled() const { return _isSpeedUpEnabled; }
    void SetEnabled(bool enabled);
    float GetCurrentTimeScale() const;
    void RestoreState(bool unlocked, bool enabled);
    void ResetSpeedUp();

  private:
    const SpeedUpConfig& _speedUpConfig;
    SpeedUpPurchaseSystem& _speedUpPurchaseSystem;
    StageSystem& _stageSystem;
    Connections _connections;
    bool _isSpeedUpEnabled = false;
};

}  // namespace quorvane
