#pragma once
// One authored battle (content/stages/<name>.json): its layout and wave file, how the in-run level grows,
// what a won or lost run pays, its chest tiers, how strong its enemies are per wave, and the scripted
// offers and plays of its run. Stages are read-only once loaded; systems keep pointers to them.

#include "defs/debug/gameplay_debug_settings.h"
#include "defs/items/reward.h"
#include "defs/stages/enemy_stat_multiplier_settings.h"
#include "defs/stages/stage_chest_data.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/stages/wave_level_progression_data.h"
#include "defs/stages/wave_spawn_patterns.h"
#include "engine/content/asset_names.h"
#include "engine/content/node_template.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class StageData {
  public:
    const std::string& Guid() const { return _guid; }
    const SpriteName& Icon() const { return _icon; }
    // The name the menu shows under the stage's number.
    const std::string& Title() const { return _title; }
    const quorvane::WaveLevelProgressionData& WaveLevelProgressionData() const {
        return _waveLevelProgressionData;
    }
    // Null when the stage has no layout; the run then sets up without one.
    const NodeTemplate* LevelLayout() const { return _levelLayout.Get(); }

    // Null while the wave file is unset or unresolved.
    const quorvane::WaveSpawnPatternsJsonData* WaveSpawnPatternsJson() const {
        return _waveSpawnPatternsJson.Get();
    }
    // For authoring tools only; the game never changes a stage.
    void SetWaveSpawnPatternsJson(Ref<quorvane::WaveSpawnPatternsJsonData> waves) {
        _waveSpawnPatternsJson = std::move(waves);
    }
    void SetMysteryCardShopRewardWaves(std::vector<int> waves) {
        _mysteryCardShopRewardWaves = std::move(waves);
    }
    int GetWavesCount() const;
    std::vector<int> GetLevelUpsPerWave() const { return _waveLevelProgressionData.GetLevelUpsPerWave(); }

    // A new list on every read, in authored order.
    Rewards DefeatRewards() const { return ToRewards(_defeatRewardsData); }
    Rewards VictoryRewards() const { return ToRewards(_victoryRewardsData); }
    const std::vector<RewardData>& DefeatRewardsData() const { return _defeatRewardsData; }
    const std::vector<RewardData>& VictoryRewardsData() const { return _victoryRewardsData; }
    const std::vector<StageChestData>& StageChests() const { return _stageChests; }

    const std::optional<quorvane::EnemyStatMultiplierSettings>& EnemyStatMultiplierSettings() const {
        return _enemyStatMultiplierSettings;
    }
    // 1 without multiplier settings.
    float GetStatHealthMultiplier(int waveIndex) const;
    float GetStatDamageMultiplier(int waveIndex) const;
    float GetStatCastleDamageMultiplier() const;

    const std::vector<StageUpgradeRound>& UpgradeRounds() const { return _upgradeRounds; }
    const std::vector<StageBossChestUpgradeRound>& BossChestUpgradeRounds() const {
        return _bossChestUpgradeRounds;
    }
    const std::vector<int>& MysteryCardShopRewardWaves() const { return _mysteryCardShopRewardWaves; }
    const quorvane::StakeTokenSettings& StakeTokenSettings() const { return _stakeTokenSettings; }
    const std::vector<PredefinedRpsPlay>& PredefinedRpsPlays() const { return _predefinedRpsPlays; }
    // The overrides of a development run with this stage forced; none for a stage authored without them.
    const GameplayDebugStageSettings* DebugStageSettings() const {
        return _debugStageSettings ? &*_debugStageSettings : nullptr;
    }

  private:
    std::string _guid;
    std::string _title;
    SpriteName _icon;
    quorvane::WaveLevelProgressionData _waveLevelProgressionData;
    Ref<NodeTemplate> _levelLayout;
    Ref<quorvane::WaveSpawnPatternsJsonData> _waveSpawnPatternsJson;
    std::vector<RewardData> _defeatRewardsData;
    std::vector<RewardData> _victoryRewardsData;
    std::vector<StageChestData> _stageChests;
    std::optional<quorvane::EnemyStatMultiplierSettings> _enemyStatMultiplierSettings;
    std::vector<StageUpgradeRound> _upgradeRounds;
    std::vector<StageBossChestUpgradeRound> _bossChestUpgradeRounds;
    std::vector<int> _mysteryCardShopRewardWaves;
    quorvane::StakeTokenSettings _stakeTokenSettings;
    std::vector<PredefinedRpsPlay> _predefinedRpsPlays;
    std::optional<GameplayDebugStageSettings> _debugStageSettings;
    BOOST_DESCRIBE_CLASS(StageData, (), (), (),
                         (_guid, _title, _icon, _waveLevelProgressionData, _levelLayout,
                          _waveSpawnPatternsJson, _defeatRewardsData, _victoryRewardsData, _stageChests,
                          _enemyStatMultiplierSettings, _upgradeRounds, _bossChestUpgradeRounds,
                          _mysteryCardShopRewardWaves, _stakeTokenSettings, _predefinedRpsPlays,
                          _debugStageSettings))
};

}  // namespace quorvane
