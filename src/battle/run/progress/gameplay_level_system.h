#pragma once
// The run's own level, apart from the player's: collected experience fills it against a table derived at
// start from the stage's waves, and every level-up becomes one pending upgrade pick. Past the end of the
// table (from the start when it is empty) experience is ignored and every completed wave grants a level.
//
// One call to AddExperience grants at most one level; an excess that reaches the next threshold too stays
// until the next call.

#include "engine/base/event.h"

#include <cstdint>
#include <vector>

namespace quorvane {

class StageSystem;
class WaveSystem;

class GameplayLevelSystem {
  public:
    GameplayLevelSystem(StageSystem& stageSystem, WaveSystem& waveSystem)
        : _stageSystem(stageSystem), _waveSystem(waveSystem) {}
    GameplayLevelSystem(const GameplayLevelSystem&) = delete;
    GameplayLevelSystem& operator=(const GameplayLevelSystem&) = delete;

    Event<> OnExperienceUpdated;
    Event<> OnLevelIncreased;
    Event<> OnLevelRestored;

    // After the wave system was initialised, before the run's first state.
    void Initialize();
    void AddExperience(int experience);
    void IncreaseLevel();
    void LevelUp();
    void UpdateNextLevelExperience();
    // After the wave index was restored.
    void RestoreProgress(int levelIndex, int currentLevelExperience);

    std::int32_t CurrentExperience() const { return _currentExperience; }
    // 0 past the table.
    std::int32_t NextLevelExperience() const { return _nextLevelExperience; }
    // 0-based; the interface shows it plus 1.
    std::int32_t LevelIndex() const { return _levelIndex; }
    // 0 when the next level needs nothing.
    float LevelProgression() const;
    bool HasConfiguredLevel() const;
    const std::vector<std::int32_t>& ExperienceRequiredPerLevel() const {
        return _experienceRequiredPerLevel;
    }

  private:
    void OnWaveCompleted();

    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    std::vector<std::int32_t> _experienceRequiredPerLevel;
    std::int32_t _currentExperience = 0;
    std::int32_t _nextLevelExperience = 0;
    std::int32_t _levelIndex = 0;
    Connections _connections;
};

}  // namespace quorvane
