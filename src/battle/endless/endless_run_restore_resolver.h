#pragma once
// Rebuilds the endless run in progress at start-up from the interrupted run's snapshot, before the battle
// scene loads. A snapshot of an endless run of an earlier cycle is dropped whole: that cycle is over, its
// ticket stays spent and its waves have already counted. Otherwise the run context takes the run back and
// the endless stage replaces the selected stage, so that the ordinary resume continues an endless run.

namespace quorvane {

class EndlessModeConfig;
class EndlessModeSystem;
class EndlessRunContext;
class RestoreGameplayRuntimeData;
class StageSystem;

class EndlessRunRestoreResolver {
  public:
    EndlessRunRestoreResolver(RestoreGameplayRuntimeData& restoreGameplayRuntimeData,
                              EndlessModeSystem& endlessModeSystem, EndlessRunContext& endlessRunContext,
                              StageSystem& stageSystem, const EndlessModeConfig& endlessModeConfig)
        : _restoreGameplayRuntimeData(restoreGameplayRuntimeData),
          _endlessModeSystem(endlessModeSystem),
          _endlessRunContext(endlessRunContext),
          _stageSystem(stageSystem),
          _endlessModeConfig(endlessModeConfig) {}

    void ResolveSavedRun();

  private:
    RestoreGameplayRuntimeData& _restoreGameplayRuntimeData;
    EndlessModeSystem& _endlessModeSystem;
    EndlessRunContext& _endlessRunContext;
    StageSystem& _stageSystem;
    const EndlessModeConfig& _endlessModeConfig;
};

}  // namespace quorvane
