#pragma once
// The owner of stage progress. Per mode it keeps the selection, how far the player may go, the furthest
// unlocked stage and the attempts and bests per stage; it knows the current mode, the results of the last
// run and the stage that replaces the selection during an endless run. The run flow reports through
// StageStarted, StageFinished and StageAbandoned; every event is raised after the change it announces.
//
// Stage indices past a mode's authored list map onto its looped stages in a cycle, and the enemies of
// those grow stronger with every index past the list, by the mode's band table.

#include "engine/base/event.h"
#include "meta/stages/stage_mode.h"

#include <map>
#include <optional>
#include <vector>

namespace quorvane {

class LoopedStageMultiplierProgression;
class StageData;
class StagesCollection;
template <class T>
class Ref;

class StageSystem {
  public:
    explicit StageSystem(const StagesCollection& stagesCollection);
    StageSystem(const StageSystem&) = delete;
    StageSystem& operator=(const StageSystem&) = delete;

    // From the game record, before Initialize; an absent map becomes an empty one.
    void LoadData(int lastAvailableIndex, std::optional<StageAttemptMap> attemptDataPerStage,
                  std::optional<StageValueMap> bestRemainingHPPerStage,
                  std::optional<StageValueMap> bestCompletionRatePerStage, int hardLastAvailableIndex,
                  std::optional<StageAttemptMap> hardAttemptDataPerStage,
                  std::optional<StageValueMap> hardBestRemainingHPPerStage,
                  std::optional<StageValueMap> hardBestCompletionRatePerStage);
    // Once every save is loaded: bounds and selections of both modes, then NORMAL. Raises nothing.
    void Initialize();
    void RefreshModeAvailability(StageModeType mode);

    // The current mode.
    StageModeType CurrentModeType() const { return _currentModeType; }
    const StageMode& ActiveData() const { return GetModeData(_currentModeType); }
    int SelectedStageIndex() const { return ActiveData().SelectedStageIndex; }
    int MaxAvailableIndex() const { return ActiveData().MaxAvailableIndex; }
    int LastAvailableIndex() const { return ActiveData().LastAvailableIndex; }
    const StageAttemptMap& AttemptDataPerStage() const { return ActiveData().AttemptDataPerStage; }
    const StageValueMap& BestRemainingHPPerStage() const { return ActiveData().BestRemainingHPPerStage; }
    const StageValueMap& BestCompletionRatePerStage() const {
        return ActiveData().BestCompletionRatePerStage;
    }
    // Finished runs of the selected stage.
    int AttemptIndex() const;

    void SetMode(StageModeType mode);
    StageMode& GetModeData(StageModeType mode) { return _modeData.at(mode); }
    const StageMode& GetModeData(StageModeType mode) const { return _modeData.at(mode); }
    // Clamped into [0, MaxAvailableIndex]; raises only when the selection moves.
    void SetSelectedStageIndex(int value);
    void SetAvailableStageIndex(int value);
    // For debug actions: sets the selection without comparing, and raises only for the current mode.
    void SetAvailableStageIndex(StageModeType mode, int value);
    void OverrideMaxAvailableIndex(int value);
    // Resuming a saved run: its mode, then its stage, before the battle reads the selected stage's layout
    // and waves, so that a replay of an older stage resumes on that stage and not on the newest.
    void SelectStage(StageModeType mode, int index);

    // Null clears the override.
    void OverrideStageData(const StageData* stageData) { _overrideStageData = stageData; }
    const StageData* StageDataOverride() const { return _overrideStageData; }
    const StageData& GetSelectedStageData() const;
    const StageData& GetStageData(StageModeType mode, int index) const;
    int GetSelectedLoopIteration() const;
    float GetStatHealthMultiplier(int waveIndex) const;
    float GetStatDamageMultiplier(int waveIndex) const;

    const std::vector<Ref<StageData>>& GetStages(StageModeType mode) const;
    const std::vector<Ref<StageData>>& GetLoopedStages(StageModeType mode) const;
    const LoopedStageMultiplierProgression& GetLoopedMultiplierProgression(StageModeType mode) const;
    bool HasLoopedStagesForMode(StageModeType mode) const;

    // Run hooks.
    void StageStarted();
    void StageFinished(float completionRate, float remainingHPPercent);
    void StageAbandoned(float completionRate);

    // Results of the last run; kept in memory only.
    // The share of the current run's waves done, written by the waves as they go.
    float MissionProgress() const { return _missionProgress; }
    void SetMissionProgress(float progress) { _missionProgress = progress; }
    float ResultRemainingHP() const { return _resultRemainingHP; }
    float BestRemainingHP() const { return _bestRemainingHP; }
    bool IsNewBestHP() const { return _isNewBestHP; }
    bool WasLastStageVictory() const { return _wasLastStageVictory; }

    Event<> OnStageStarted;
    Event<float> OnStageFinished;
    Event<float> OnStageAbandoned;
    Event<> OnSelectedIndexChanged;
    Event<> OnLastAvailableIndexChanged;
    Event<> OnModeChanged;

  private:
    StageMode& Active() { return GetModeData(_currentModeType); }
    template <class Multiplier>
    float LoopedMultiplier(int waveIndex, Multiplier multiplier) const;

    const StagesCollection& _stagesCollection;
    std::map<StageModeType, StageMode> _modeData;
    const StageData* _overrideStageData = nullptr;
    StageModeType _currentModeType = StageModeType::NORMAL;
    float _missionProgress = 0.0f;
    float _resultRemainingHP = 0.0f;
    float _bestRemainingHP = 0.0f;
    bool _isNewBestHP = false;
    bool _wasLastStageVictory = false;
};

}  // namespace quorvane
