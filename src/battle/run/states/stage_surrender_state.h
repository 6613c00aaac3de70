#pragma once
// Quitting a stage: it is reported abandoned and also as a finished attempt with its best values, the game
// saves and the menu opens at once. Nothing the run earned is granted, and no popup is shown.

#include "battle/run/states/surrender_state.h"

namespace quorvane {

class IRunCastle;
class IRunExit;
class ISaveLoadDataService;
class StageSystem;
class WaveSystem;

class StageSurrenderState final : public SurrenderState {
  public:
    StageSurrenderState(ISaveLoadDataService& saveLoadDataService, StageSystem& stageSystem,
                        WaveSystem& waveSystem, IRunExit& runExit, IRunCastle& castle);

  protected:
    void ApplySurrender() override;

  private:
    ISaveLoadDataService& _saveLoadDataService;
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    IRunExit& _runExit;
    IRunCastle& _castle;
};

}  // namespace quorvane
