// How StageSystem maps a stage index onto the authored and looped lists, and how looped stages scale.
#include "defs/stages/stages_collection.h"
#include "engine/base/log.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

const StageList& StageSystem::GetStages(StageModeType mode) const {
    return mode == StageModeType::HARD ? _stagesCollection.HardStages() : _stagesCollection.Stages();
}

const StageList& StageSystem::GetLoopedStages(StageModeType mode) const {
    return mode == StageModeType::HARD ? _stagesCollection.HardLoopedStages()
                                       : _stagesCollection.LoopedStages();
}

const LoopedStageMultiplierProgression& StageSystem::GetLoopedMultiplierProgression(
    StageModeType mode) const {
    return mode == StageModeType::HARD ? _stagesCollection.HardLoopedStageMultiplierProgression()
                                       : _stagesCollection.LoopedStageMultiplierProgression();
}

bool StageSystem::HasLoopedStagesForMode(StageModeType mode) const {
    return !GetLoopedStages(mode).empty();
}

// A negative index gives the first authored stage. Past the list the looped stages repeat: with 10
// authored and 3 looped stages, index 10 gives looped entry 0, 12 gives entry 2 and 13 gives entry
// 0 again.
const StageData& StageSystem::GetStageData(StageModeType mode, int index) const {
    const StageList& authored = GetStages(mode);
    const int count = static_cast<int>(authored.size());
    if (index < count)
        return *authored[static_cast<std::size_t>(std::max(index, 0))];
    const StageList& looped = GetLoopedStages(mode);
    if (looped.empty()) {
        // Selections stop at MaxAvailableIndex, so only a caller that skips it gets here.
        log::Error("[StageSystem] Stage {} is past the {} stages of a mode without looped stages", index,
                   count);
        return *authored.back();
    }
    return *looped[static_cast<std::size_t>((index - count) % static_cast<int>(looped.size()))];
}

const StageData& StageSystem::GetSelectedStageData() const {
    // The override replaces the stage data only; the selected index stays as it was.
    return _overrideStageData ? *_overrideStageData : GetStageData(_currentModeType, SelectedStageIndex());
}

int StageSystem::GetSelectedLoopIteration() const {
    if (_overrideStageData)
        return 0;
    // Counts from 1 at the first looped stage: with 10 authored stages, index 10 gives 1 and index
    // 12 gives 3. Authored stages give zero or less, such as 0 for index 9 and -5 for index 4.
    return SelectedStageIndex() - static_cast<int>(GetStages(_currentModeType).size()) + 1;
}

// Shared by the health and damage multipliers; the callable picks which value is read from a
// stage.
template <class Multiplier>
float StageSystem::LoopedMultiplier(int waveIndex, Multiplier multiplier) const {
    const int iteration = GetSelectedLoopIteration();
    // Authored stages use their own values. An override also ends here, because its iteration is
    // reported as 0.
    if (iteration <= 0)
        return multiplier(GetSelectedStageData(), waveIndex);
    // Looped stages grow from the last authored stage's values; their own settings serve castle damage only.
    const StageData& last = *GetStages(_currentModeType).back();
    const float delta = GetLoopedMultiplierProgression(_currentModeType).GetDelta(waveIndex);
    // Growth is linear in the iteration and added, not multiplied: a delta of 0.2 at iteration 3
    // on a base of 1.5 gives 0.6 + 1.5 = 2.1.
    const float growth = delta * static_cast<float>(iteration);
    return growth + multiplier(last, waveIndex);
}

float StageSystem::GetStatHealthMultiplier(int waveIndex) const {
    return LoopedMultiplier(
        waveIndex, [](const StageData& stage, int wave) { return stage.GetStatHealthMultiplier(wave); });
}

float StageSystem::GetStatDamageMultiplier(int waveIndex) const {
    return LoopedMultiplier(
        waveIndex, [](const StageData& stage, int wave) { return stage.GetStatDamageMultiplier(wave); });
}

}  // namespace quorvane
