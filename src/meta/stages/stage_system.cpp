/*
 * Carries the progress of both stage modes from load through selection to the result of a run.
 * LoadData fills in the saved values, and Initialize then derives the bounds and selections from
 * them, so it has to come second. Setters without a mode argument act on the current mode, and
 * selections are clamped to that mode's bound. StageFinished stores the bests, tells its
 * listeners, and only then counts the attempt and may unlock the next stage.
 */
#include "meta/stages/stage_system.h"

#include "core/saves/saved_values.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {
namespace {

int Clamped(int value, const StageMode& mode) {
    // The inner max keeps the upper limit at 0 or more: a mode with no stages has a
    // MaxAvailableIndex of -1, and std::clamp requires its low limit not to exceed the high one.
    return std::clamp(value, 0, std::max(mode.MaxAvailableIndex, 0));
}

// A saved index past the stages is kept (stages may be added again); the selection is bounded at the start.
void Load(StageMode& mode, int lastAvailableIndex, std::optional<StageAttemptMap>& attempts,
          std::optional<StageValueMap>& bestHP, std::optional<StageValueMap>& bestCompletion) {
    mode.LastAvailableIndex = SavedAtLeast("The last stage reached", lastAvailableIndex, 0);
    mode.AttemptDataPerStage = attempts ? std::move(*attempts) : StageAttemptMap();
    mode.BestRemainingHPPerStage = bestHP ? std::move(*bestHP) : StageValueMap();
    mode.BestCompletionRatePerStage = bestCompletion ? std::move(*bestCompletion) : StageValueMap();
}

constexpr StageModeType kModes[] = {StageModeType::NORMAL, StageModeType::HARD};

}  // namespace

StageSystem::StageSystem(const StagesCollection& stagesCollection) : _stagesCollection(stagesCollection) {
    // Both modes get an entry here, so the at() calls in GetModeData always find one.
    for (StageModeType mode : kModes)
        _modeData.emplace(mode, StageMode());
}

void StageSystem::LoadData(int lastAvailableIndex, std::optional<StageAttemptMap> attemptDataPerStage,
                           std::optional<StageValueMap> bestRemainingHPPerStage,
                           std::optional<StageValueMap> bestCompletionRatePerStage,
                           int hardLastAvailableIndex, std::optional<StageAttemptMap> hardAttemptDataPerStage,
                           std::optional<StageValueMap> hardBestRemainingHPPerStage,
                           std::optional<StageValueMap> hardBestCompletionRatePerStage) {
    Load(GetModeData(StageModeType::NORMAL), lastAvailableIndex, attemptDataPerStage, bestRemainingHPPerStage,
         bestCompletionRatePerStage);
    Load(GetModeData(StageModeType::HARD), hardLastAvailableIndex, hardAttemptDataPerStage,
         hardBestRemainingHPPerStage, hardBestCompletionRatePerStage);
}

void StageSystem::Initialize() {
    for (StageModeType mode : kModes) {
        // The bound has to be known before the selection is clamped to it. In a cleared mode of 10
        // stages, LastAvailableIndex 10 then selects stage 9.
        RefreshModeAvailability(mode);
        StageMode& data = GetModeData(mode);
        data.SelectedStageIndex = Clamped(data.LastAvailableIndex, data);
    }
    _currentModeType = StageModeType::NORMAL;
}

void StageSystem::RefreshModeAvailability(StageModeType mode) {
    StageMode& data = GetModeData(mode);
    data.MaxAvailableIndex =
        HasLoopedStagesForMode(mode) ? StageMode::Unbounded : static_cast<int>(GetStages(mode).size()) - 1;
    data.SelectedStageIndex = Clamped(data.SelectedStageIndex, data);
}

int StageSystem::AttemptIndex() const {
    const StageAttemptMap& attempts = ActiveData().AttemptDataPerStage;
    auto found = attempts.find(SelectedStageIndex());
    return found == attempts.end() ? 0 : found->second.AttemptIndex;
}

void StageSystem::SetMode(StageModeType mode) {
    if (mode == _currentModeType)
        return;
    _currentModeType = mode;
    // Each mode keeps its own selection, so a switch changes the selected stage even though
    // neither index moved. Both events follow the switch, so listeners read the new mode's data.
    OnModeChanged();
    OnSelectedIndexChanged();
}

void StageSystem::SetSelectedStageIndex(int value) {
    StageMode& data = Active();
    const int clamped = Clamped(value, data);
    if (clamped == data.SelectedStageIndex)
        return;
    data.SelectedStageIndex = clamped;
    OnSelectedIndexChanged();
}

void StageSystem::SetAvailableStageIndex(int value) {
    // Stored unclamped and before the selection moves, so listeners of either event see the new
    // value. One past the last stage is how a cleared mode is recorded.
    Active().LastAvailableIndex = value;
    SetSelectedStageIndex(value);
    OnLastAvailableIndexChanged();
}

void StageSystem::SetAvailableStageIndex(StageModeType mode, int value) {
    StageMode& data = GetModeData(mode);
    data.LastAvailableIndex = value;
    data.SelectedStageIndex = Clamped(value, data);
    if (mode != _currentModeType)
        return;
    OnLastAvailableIndexChanged();
    OnSelectedIndexChanged();
}

void StageSystem::SelectStage(StageModeType mode, int index) {
    SetMode(mode);
    SetSelectedStageIndex(index);
}

// Lasts until RefreshModeAvailability works the bound out again.
void StageSystem::OverrideMaxAvailableIndex(int value) {
    Active().MaxAvailableIndex = value;
}

void StageSystem::StageStarted() {
    _wasLastStageVictory = false;
    OnStageStarted();
}

// An abandoned run leaves bests, attempts and unlocked stages untouched.
void StageSystem::StageAbandoned(float completionRate) {
    _overrideStageData = nullptr;
    _wasLastStageVictory = false;
    OnStageAbandoned(completionRate);
}

void StageSystem::StageFinished(float completionRate, float remainingHPPercent) {
    // Cleared before the listeners run, so GetSelectedStageData already answers with the selected
    // stage again.
    _overrideStageData = nullptr;
    _wasLastStageVictory = completionRate >= 1.0f;

    StageMode& data = Active();
    const int stage = data.SelectedStageIndex;
    _resultRemainingHP = remainingHPPercent;
    auto [bestHP, firstFinish] = data.BestRemainingHPPerStage.try_emplace(stage, remainingHPPercent);
    if (firstFinish) {
        // A first finish is a new best even with 0 health left. Later ones must be strictly
        // higher: after a best of 0.4, another 0.4 is no new best, while 0.7 is and replaces it.
        _isNewBestHP = true;
    } else {
        _isNewBestHP = bestHP->second < remainingHPPercent;
        if (_isNewBestHP)
            bestHP.value() = remainingHPPercent;
    }
    _bestRemainingHP = bestHP->second;

    // Kept apart from the health best, so the two values can come from different runs.
    auto [bestCompletion, firstCompletion] =
        data.BestCompletionRatePerStage.try_emplace(stage, completionRate);
    if (!firstCompletion && completionRate > bestCompletion->second)
        bestCompletion.value() = completionRate;

    // Listeners see the new bests beside the old attempt count and unlock state.
    OnStageFinished(completionRate);

    // Defeats count too. Indexing creates a missing entry at 0, so the first finish makes it 1.
    Active().AttemptDataPerStage[SelectedStageIndex()].AttemptIndex += 1;
    // Only a win on the furthest unlocked stage moves progress, so replaying an older one unlocks
    // nothing. In a mode of 10 stages without loops, winning stage 9 stores 10 while the selection
    // stays at 9, and winning it again changes nothing because 9 is no longer equal to 10.
    if (completionRate >= 1.0f && SelectedStageIndex() == LastAvailableIndex())
        SetAvailableStageIndex(LastAvailableIndex() + 1);
}

}  // namespace quorvane
