/*
 * Three listeners turn player levels, completed stages and unclaimed chest rewards into calls to
 * AddPendingUnlockFeature. Their constructors subscribe only to the unlock system's OnInitialized,
 * because the items do not exist before it. That event makes each one collect raw pointers to the
 * current items, then test the state already reached and follow its own trigger. The same feature
 * may be passed on several times: unlocked ones are skipped here, and the unlock system ignores
 * those already pending.
 */
#include "meta/features/feature_unlock_processors.h"

#include "defs/features/feature_unlock_config.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

LevelFeatureUnlockProcessor::LevelFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                                         PlayerLevelSystem& playerLevelSystem)
    : _featureUnlockSystem(featureUnlockSystem), _playerLevelSystem(playerLevelSystem) {
    _initialized = _featureUnlockSystem.OnInitialized.Connect([this] { OnInitialized(); });
}

// The unlock system destroys its earlier items at every start, so the old pointers have to go
// before the new ones are collected.
void LevelFeatureUnlockProcessor::OnInitialized() {
    _featuresByLevel.clear();
    _lastScannedLevel = 0;
    for (const auto& [guid, item] : _featureUnlockSystem.FeatureItems())
        if (item->Data().FeatureUnlockType() == FeatureUnlockType::LEVEL_REQUIREMENT)
            _featuresByLevel[item->Data().LevelIndex()].push_back(item.get());
    // Covers the levels reached before this start. _lastScannedLevel stays 0 here, so the first
    // level-up scans from 0 again: a start at index 4 and a level-up to 5 visit 0 to 5, and a
    // further one to 6 visits only 5 and 6.
    const int level = _playerLevelSystem.CurrentLevelIndex();
    for (const auto& [featureLevel, features] : _featuresByLevel)
        if (featureLevel <= level)
            AddLevel(featureLevel);
    _levelUpCompleted = _playerLevelSystem.OnLevelUpCompleted.Connect([this] { OnLevelUpCompleted(); });
}

void LevelFeatureUnlockProcessor::OnLevelUpCompleted() {
    const int level = _playerLevelSystem.CurrentLevelIndex();
    // Visits the whole span since the last scan, so a jump from 3 to 6 also adds the features of 4
    // and 5.
    for (int scanned = _lastScannedLevel; scanned <= level; ++scanned)
        AddLevel(scanned);
    _lastScannedLevel = level;
}

void LevelFeatureUnlockProcessor::AddLevel(int level) {
    // A lookup with find leaves no empty entry in the map for a level that unlocks nothing.
    const auto found = _featuresByLevel.find(level);
    if (found == _featuresByLevel.end())
        return;
    for (FeatureItem* item : found->second)
        if (!item->IsUnlocked())
            _featureUnlockSystem.AddPendingUnlockFeature(*item);
}

StageFeatureUnlockProcessor::StageFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                                         StageSystem& stageSystem)
    : _featureUnlockSystem(featureUnlockSystem), _stageSystem(stageSystem) {
    _initialized = _featureUnlockSystem.OnInitialized.Connect([this] { OnInitialized(); });
}

void StageFeatureUnlockProcessor::OnInitialized() {
    _features.clear();
    for (const auto& [guid, item] : _featureUnlockSystem.FeatureItems())
        if (item->Data().FeatureUnlockType() == FeatureUnlockType::STAGE_COMPLETE_REQUIREMENT)
            _features.push_back(item.get());
    _lastAvailableChanged = _stageSystem.OnLastAvailableIndexChanged.Connect([this] { Check(); });
    Check();
}

void StageFeatureUnlockProcessor::Check() {
    // Stage N is completed once N + 1 is available.
    const int lastAvailable = _stageSystem.LastAvailableIndex();
    // A feature with stage index 4 stays locked while the last available index is 4 and becomes
    // pending when it is 5.
    for (FeatureItem* item : _features)
        if (!item->IsUnlocked() && item->StageIndex() < lastAvailable)
            _featureUnlockSystem.AddPendingUnlockFeature(*item);
}

StageChestFeatureUnlockProcessor::StageChestFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                                                   const FeatureUnlockConfig& config,
                                                                   StageChestSystem& stageChestSystem)
    : _featureUnlockSystem(featureUnlockSystem), _config(config), _stageChestSystem(stageChestSystem) {
    _initialized = _featureUnlockSystem.OnInitialized.Connect([this] { OnInitialized(); });
}

void StageChestFeatureUnlockProcessor::OnInitialized() {
    _watches.Clear();
    // Null when the configured feature is not among the items. Check uses _feature without testing
    // it, so it may be called or subscribed only below the return that follows.
    _feature = _featureUnlockSystem.GetFeatureItem(_config.StageChestFeature().Guid());
    if (!_feature || _feature->IsUnlocked() ||
        _feature->Data().FeatureUnlockType() != FeatureUnlockType::MANUAL)
        return;
    _watches += _stageChestSystem.OnChestStateChanged.Connect([this] { Check(); });
    // The unlock ends both subscriptions, including the one whose raise is running here.
    _watches += _feature->OnFeatureItemStatusChanged.Connect([this](const FeatureItem& item) {
        if (item.IsUnlocked())
            _watches.Clear();
    });
    // Rewards that were waiting before the subscription are found by this first check.
    Check();
}

void StageChestFeatureUnlockProcessor::Check() {
    if (!_feature->IsUnlocked() && _stageChestSystem.HasAnyUnclaimedReward())
        _featureUnlockSystem.AddPendingUnlockFeature(*_feature);
}

}  // namespace quorvane
