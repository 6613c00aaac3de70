/*
 * Keeps one flag for the battle's speed and hands the matching scale to the time service when the
 * flag changes. The stage's unlock lives in the purchase system, which RestoreState and
 * ResetSpeedUp update along with the flag.
 */
#include "battle/run/speed_up/speed_up_gameplay_system.h"

#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "core/time/time_service.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

SpeedUpGameplaySystem::SpeedUpGameplaySystem(const SpeedUpConfig& speedUpConfig,
                                             SpeedUpPurchaseSystem& speedUpPurchaseSystem,
                                             StageSystem& stageSystem)
    : _speedUpConfig(speedUpConfig),
      _speedUpPurchaseSystem(speedUpPurchaseSystem),
      _stageSystem(stageSystem) {}

void SpeedUpGameplaySystem::Initialize() {
    _connections += _stageSystem.OnStageFinished.Connect([this](float) { ResetSpeedUp(); });
    _connections += _stageSystem.OnStageAbandoned.Connect([this](float) { ResetSpeedUp(); });
}

void SpeedUpGameplaySystem::Dispose() {
    _connections.Clear();
}

void SpeedUpGameplaySystem::SetEnabled(bool enabled) {
    if (_isSpeedUpEnabled == enabled)
        return;
    // The flag has to change first, because GetCurrentTimeScale reads it: with the default config,
    // true gives 1.5 and false 1.0.
    _isSpeedUpEnabled = enabled;
    TimeService::SetTimeScale(GetCurrentTimeScale());
    OnSpeedUpStateChanged();
}

float SpeedUpGameplaySystem::GetCurrentTimeScale() const {
    return _isSpeedUpEnabled ? _speedUpConfig.AcceleratedTimeScale() : 1.0f;
}

void SpeedUpGameplaySystem::RestoreState(bool unlocked, bool enabled) {
    _speedUpPurchaseSystem.SetUnlocked(unlocked);
    // A snapshot with the speed enabled but not unlocked stays at normal speed; listeners are told
    // in either case.
    if (unlocked && enabled) {
        _isSpeedUpEnabled = true;
        TimeService::SetTimeScale(GetCurrentTimeScale());
    }
    OnSpeedUpStateChanged();
}

void SpeedUpGameplaySystem::ResetSpeedUp() {
    if (_isSpeedUpEnabled) {
        _isSpeedUpEnabled = false;
        TimeService::SetTimeScale(1.0f);
        OnSpeedUpStateChanged();
    }
    // Stands outside the check, so an unlock that was never switched on is given up as well.
    _speedUpPurchaseSystem.ResetForNewStage();
}

}  // namespace quorvane
