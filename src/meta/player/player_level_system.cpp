/*
 * Collects experience, turns it into levels and holds the rewards until a claim passes them to the
 * reward system. LoadData sets the level and its requirement; AddExperience, TryLevelUp,
 * ClaimRewards and CompleteLevelUp then follow in the course of a level-up.
 */
#include "meta/player/player_level_system.h"

#include "core/saves/saved_values.h"
#include "defs/player/player_level_up_config.h"
#include "engine/base/log.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/reward_system.h"

namespace quorvane {

PlayerLevelSystem::PlayerLevelSystem(const PlayerLevelUpConfig& playerLevelUpConfig,
                                     RewardSystem& rewardSystem, Event<>& onBackgroundModeEnabled)
    : _playerLevelUpConfig(playerLevelUpConfig), _rewardSystem(rewardSystem) {
    _backgroundMode = onBackgroundModeEnabled.Connect([this] { ClaimRewards(RewardDisplayMode::NONE); });
}

void PlayerLevelSystem::LoadData(int level, int experience) {
    _currentLevelIndex = SavedAtLeast("The player's level", level, 0);
    _currentExperience = SavedAtLeast("The player's experience", experience, 0);
    UpdateRequiredExperience();
}

// The requirement is cached, so this must run after each change of the level index.
void PlayerLevelSystem::UpdateRequiredExperience() {
    _requiredExperience = _playerLevelUpConfig.GetDataByLevel(_currentLevelIndex).Experience();
}

void PlayerLevelSystem::AddExperience(int amount) {
    // Taken before the amount is added, so the bar can animate from its old fill; a requirement of
    // 0 or less gives 0 instead of a division by zero.
    _previousExperienceProgress = _requiredExperience <= 0 ? 0.0f
                                                           : static_cast<float>(_currentExperience) /
                                                                 static_cast<float>(_requiredExperience);
    _currentExperience += amount;
    OnExperienceChanged();
}

bool PlayerLevelSystem::TryLevelUp() {
    if (_currentExperience < _requiredExperience)
        return false;
    if (_requiredExperience <= 0) {
        // Content with such a level is rejected; a level that costs nothing would never stop levelling.
        log::Error("[PlayerLevelSystem] Level {} needs {} experience; no level-up", _currentLevelIndex,
                   _requiredExperience);
        return false;
    }
    // The level before the whole run, not before its last step. From level 3 with 250 experience
    // and requirements of 100 and then 120, the loop ends at level 5 with 30 left, and this stays
    // 3.
    _previousLevelIndex = _currentLevelIndex;
    // The storage keeps what earlier level-ups gathered until it is claimed.
    while (_requiredExperience > 0 && _currentExperience >= _requiredExperience) {
        // Read before the index moves on: the rewards belong to the level being left.
        _rewardStorage.Add(_playerLevelUpConfig.GetDataByLevel(_currentLevelIndex).Rewards());
        _currentExperience -= _requiredExperience;
        _currentLevelIndex += 1;
        UpdateRequiredExperience();
        // Raised once the new level, the remaining experience and the new requirement are all in
        // place, so handlers see them in agreement.
        OnLevelChanged();
    }
    return true;
}

Rewards PlayerLevelSystem::ClaimRewards(RewardDisplayMode displayMode) {
    const Rewards rewards = _rewardStorage.GetRewards();
    if (rewards.empty())
        return {};
    // Emptied first: an experience reward may level up again while it is granted.
    _rewardStorage.Clear();
    // An empty storage returns above and leaves this flag unchanged.
    _claimedSinceLevelUpCompleted = true;
    return _rewardSystem.ClaimReward(rewards, displayMode,
                                     EconomyEvent{"claim_player_level_up", "player_level_up", {}});
}

void PlayerLevelSystem::CompleteLevelUp() {
    if (!_claimedSinceLevelUpCompleted)
        ClaimRewards(RewardDisplayMode::NONE);
    _claimedSinceLevelUpCompleted = false;
    OnExperienceChanged();
    OnLevelUpCompleted();
}

}  // namespace quorvane
