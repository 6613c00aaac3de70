#pragma once
// The player's level, a 0-based index shown as index + 1, and the experience towards the next one. The
// experience item's grants arrive through AddExperience, which never levels up by itself: the menu asks
// TryLevelUp after every change and queues the level-up popup when it levels.
//
// The rewards of the levels gained wait in the storage until they are claimed, exactly once: by the popup
// when it grants them, by CompleteLevelUp when the popup closes before that, or before the save when the
// application goes to the background. A claim empties the storage before it grants, so the rewards of a
// level that the grant itself reaches wait for their own popup.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "meta/economy/reward_storage.h"

namespace quorvane {

class PlayerLevelUpConfig;
class RewardSystem;

class PlayerLevelSystem {
  public:
    // Claims what is left whenever `onBackgroundModeEnabled` is raised; it must come before the save that
    // follows it.
    PlayerLevelSystem(const PlayerLevelUpConfig& playerLevelUpConfig, RewardSystem& rewardSystem,
                      Event<>& onBackgroundModeEnabled);
    PlayerLevelSystem(const PlayerLevelSystem&) = delete;
    PlayerLevelSystem& operator=(const PlayerLevelSystem&) = delete;

    // From the player record.
    void LoadData(int level, int experience);
    void UpdateRequiredExperience();
    // Raises OnExperienceChanged; never levels up.
    void AddExperience(int amount);
    // Levels up as often as the experience allows and gathers the rewards of every level passed.
    bool TryLevelUp();
    // What waits to be claimed, merged by item and rarity.
    Rewards GetRewards() const { return _rewardStorage.GetRewards(); }
    bool HasUnclaimedRewards() const { return !_rewardStorage.GetRewards().empty(); }
    // Empties the storage, then grants what it held; nothing when it is empty.
    Rewards ClaimRewards(RewardDisplayMode displayMode);
    // The popup has closed: what it did not claim is granted at once, then OnExperienceChanged and
    // OnLevelUpCompleted. Rewards gathered after the popup's own claim stay for the next popup.
    void CompleteLevelUp();

    int PreviousLevelIndex() const { return _previousLevelIndex; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int RequiredExperience() const { return _requiredExperience; }
    int CurrentExperience() const { return _currentExperience; }
    // The bar's fill before the last AddExperience.
    float PreviousExperienceProgress() const { return _previousExperienceProgress; }

    Event<> OnLevelChanged;  // once per level gained
    Event<> OnLevelUpCompleted;
    Event<> OnExperienceChanged;

  private:
    const PlayerLevelUpConfig& _playerLevelUpConfig;
    RewardSystem& _rewardSystem;
    RewardStorage _rewardStorage;
    int _previousLevelIndex = 0;
    int _currentLevelIndex = 0;
    int _requiredExperience = 0;
    int _currentExperience = 0;
    float _previousExperienceProgress = 0.0f;
    // Set by a claim, cleared when the popup closes: a popup that granted its rewards leaves the rest.
    bool _claimedSinceLevelUpCompleted = false;
    Connection _backgroundMode;
};

}  // namespace quorvane
