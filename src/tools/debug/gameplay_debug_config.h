#pragma once
// The authored developer switches of the battle (content/gameplay_debug_configs/), turned once, when the
// project is composed, into the run-time settings every battle scene reads. The rune aid's target is
// carried only while the aid is switched on.

#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "defs/stages/stage_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace quorvane {

class GameplayDebugConfig {
  public:
    GameplayDebugSettings GetGameplayDebugSettings() const {
        return GameplayDebugSettings(_isDebugMode, _overrideStage, _stageData.Get(), _useSimulationSettings,
                                     _gameplaySimulationSettings.Get(), _useOverrideSeed, _seed,
                                     _debugTimeScale, _useRuneDebug ? _runeDebugTarget.Get() : nullptr,
                                     _runeDebugMaxRerolls, _runeDebugApplyImmediately);
    }

    // Whether a field that depends on a switch is shown: only with the master switch and its own on.
    bool ShowStageOverride() const { return _isDebugMode && _overrideStage; }
    bool ShowSimulationSettings() const { return _isDebugMode && _useSimulationSettings; }
    bool ShowOverrideSeed() const { return _isDebugMode && _useOverrideSeed; }

  private:
    std::string _guid;
    bool _isDebugMode = false;
    // 1 to 20.
    float _debugTimeScale = 1;
    bool _overrideStage = false;
    Ref<StageData> _stageData;
    bool _useSimulationSettings = false;
    Ref<GameplaySimulationSettings> _gameplaySimulationSettings;
    bool _useOverrideSeed = false;
    std::int32_t _seed = 0;
    // Rune Debug
    bool _useRuneDebug = false;
    Ref<BaseGameplayUpgrade> _runeDebugTarget;
    std::int32_t _runeDebugMaxRerolls = 50;
    bool _runeDebugApplyImmediately = false;
    BOOST_DESCRIBE_CLASS(GameplayDebugConfig, (), (), (),
                         (_guid, _isDebugMode, _debugTimeScale, _overrideStage, _stageData,
                          _useSimulationSettings, _gameplaySimulationSettings, _useOverrideSeed, _seed,
                          _useRuneDebug, _runeDebugTarget, _runeDebugMaxRerolls, _runeDebugApplyImmediately))
};

}  // namespace quorvane
