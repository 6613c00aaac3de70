#pragma once
// The rules that put locked features on the pending list, one per kind of rule. Each is made once at
// start with the project's systems, waits for the feature items to exist, then follows its triggers.
//
// By player level: every LEVEL_REQUIREMENT feature whose level is reached, at start and after every
// completed level-up. By stage: every STAGE_COMPLETE_REQUIREMENT feature whose stage is completed, at
// start and whenever the furthest stage moves. Stage chests: the MANUAL stage chest feature once any
// chest tier waits to be claimed. Every start of the feature items sets a rule up anew.

#include "engine/base/event.h"

#include <map>
#include <vector>

namespace quorvane {

class FeatureItem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class PlayerLevelSystem;
class StageChestSystem;
class StageSystem;

class LevelFeatureUnlockProcessor {
  public:
    LevelFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                PlayerLevelSystem& playerLevelSystem);
    LevelFeatureUnlockProcessor(const LevelFeatureUnlockProcessor&) = delete;
    LevelFeatureUnlockProcessor& operator=(const LevelFeatureUnlockProcessor&) = delete;

  private:
    void OnInitialized();
    void OnLevelUpCompleted();
    void AddLevel(int level);

    FeatureUnlockSystem& _featureUnlockSystem;
    PlayerLevelSystem& _playerLevelSystem;
    std::map<int, std::vector<FeatureItem*>> _featuresByLevel;
    int _lastScannedLevel = 0;
    Connection _initialized;
    Connection _levelUpCompleted;
};

class StageFeatureUnlockProcessor {
  public:
    StageFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem, StageSystem& stageSystem);
    StageFeatureUnlockProcessor(const StageFeatureUnlockProcessor&) = delete;
    StageFeatureUnlockProcessor& operator=(const StageFeatureUnlockProcessor&) = delete;

  private:
    void OnInitialized();
    void Check();

    FeatureUnlockSystem& _featureUnlockSystem;
    StageSystem& _stageSystem;
    std::vector<FeatureItem*> _features;
    Connection _initialized;
    Connection _lastAvailableChanged;
};

class StageChestFeatureUnlockProcessor {
  public:
    StageChestFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                     const FeatureUnlockConfig& config, StageChestSystem& stageChestSystem);
    StageChestFeatureUnlockProcessor(const StageChestFeatureUnlockProcessor&) = delete;
    StageChestFeatureUnlockProcessor& operator=(const StageChestFeatureUnlockProcessor&) = delete;

  private:
    void OnInitialized();
    void Check();

    FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _config;
    StageChestSystem& _stageChestSystem;
    FeatureItem* _feature = nullptr;
    Connection _initialized;
    Connections _watches;  // ended once the feature unlocks
};

}  // namespace quorvane
