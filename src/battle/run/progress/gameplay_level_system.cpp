/*
 * Turns experience into levels against a table worked out in Initialize. The level index selects
 * the threshold, so code that changes the index must refresh _nextLevelExperience, as
 * IncreaseLevel and RestoreProgress do before raising their events.
 */
#include "battle/run/progress/gameplay_level_system.h"

#include "battle/run/progress/level_progression_calculator.h"
#include "battle/waves/wave_system.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

void GameplayLevelSystem::Initialize() {
    const std::vector<std::int32_t> table = GetExperienceRequiredPerLevel(_stageSystem.GetSelectedStageData(),
                                                                          _waveSystem.GetWaveSpawnPatterns());
    _experienceRequiredPerLevel.insert(_experienceRequiredPerLevel.end(), table.begin(), table.end());
    _connections.Clear();
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { OnWaveCompleted(); });
    UpdateNextLevelExperience();
}

void GameplayLevelSystem::UpdateNextLevelExperience() {
    _nextLevelExperience =
        HasConfiguredLevel() ? _experienceRequiredPerLevel[static_cast<std::size_t>(_levelIndex)] : 0;
}

void GameplayLevelSystem::AddExperience(int experience) {
    if (!HasConfiguredLevel())
        return;
    _currentExperience += experience;
    // With 8 held and a threshold of 10, adding 5 gives 13: the level rises and 3 carries over.
    if (_currentExperience >= _nextLevelExperience) {
        // Must come before IncreaseLevel, which replaces the threshold with the next level's.
        _currentExperience -= _nextLevelExperience;
        IncreaseLevel();
    }
    OnExperienceUpdated();
}

void GameplayLevelSystem::IncreaseLevel() {
    ++_levelIndex;
    UpdateNextLevelExperience();
    OnLevelIncreased();
}

void GameplayLevelSystem::LevelUp() {
    _currentExperience -= _nextLevelExperience;
    IncreaseLevel();
}

void GameplayLevelSystem::RestoreProgress(int levelIndex, int currentLevelExperience) {
    _levelIndex = levelIndex;
    _currentExperience = currentLevelExperience;
    UpdateNextLevelExperience();
    // A separate event from OnLevelIncreased, so restored levels are not reported as newly gained.
    OnLevelRestored();
}

float GameplayLevelSystem::LevelProgression() const {
    // The threshold is 0 past the table, so this also prevents a division by zero there.
    if (_nextLevelExperience == 0)
        return 0.0f;
    return static_cast<float>(_currentExperience) / static_cast<float>(_nextLevelExperience);
}

bool GameplayLevelSystem::HasConfiguredLevel() const {
    return _levelIndex >= 0 && static_cast<std::size_t>(_levelIndex) < _experienceRequiredPerLevel.size();
}

void GameplayLevelSystem::OnWaveCompleted() {
    // With a table of 3 levels, experience fills indices 0 to 2; from index 3 on, each completed
    // wave adds a level.
    if (!HasConfiguredLevel())
        IncreaseLevel();
}

}  // namespace quorvane
