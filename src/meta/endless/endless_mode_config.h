#pragma once
// The endless mode's authored configuration (content/endless/): the stage every endless run plays and how
// it grows past its authored waves, the cycle's length, the daily tickets, the run, milestone and placement
// rewards, and the shape of the bot leaderboard. Each stored value is read through a property that keeps
// it in range, so a careless edit gives a sound value rather than a broken board.

#include "defs/cards/cohort_reward_overrides.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/reward.h"
#include "defs/stages/stage_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

// Enemy growth from a wave on: each covered wave adds to the health and damage multipliers, then multiplies
// them by 1 + the growth.
class EndlessStatGrowthTierData {
  public:
    int FromWave() const { return std::max(1, _fromWave); }
    float AddPerWave() const { return std::max(0.0f, _addPerWave); }
    float GrowthPerWave() const { return std::max(0.0f, _growthPercentPerWave) / 100.0f; }
    std::string RangeLabel() const;

  private:
    int _fromWave = 91;
    float _addPerWave = 0.0f;
    float _growthPercentPerWave = 0.0f;
    BOOST_DESCRIBE_CLASS(EndlessStatGrowthTierData, (), (), (),
                         (_fromWave, _addPerWave, _growthPercentPerWave))
};

class EndlessRunRewardSettings {
  public:
    int BaseRewardWave() const { return std::max(1, _baseRewardWave); }
    const std::vector<RewardData>& BaseRewards() const { return _baseRewards; }
    const std::vector<RewardData>& RewardsPerExtraWave() const { return _rewardsPerExtraWave; }
    const std::vector<RewardData>& MaxRewards() const { return _maxRewards; }
    // The cap of an item of a rarity; 0 is no cap.
    int GetMaxAmount(const InventoryItemData* item, RarityType equipmentRarity) const;

  private:
    int _baseRewardWave = 20;
    std::vector<RewardData> _baseRewards;
    std::vector<RewardData> _rewardsPerExtraWave;
    std::vector<RewardData> _maxRewards;
    BOOST_DESCRIBE_CLASS(EndlessRunRewardSettings, (), (), (),
                         (_baseRewardWave, _baseRewards, _rewardsPerExtraWave, _maxRewards))
};

// A point of a day's wave curve: the board position `Rank` (1-based) lies between the two waves.
class EndlessRankKnotData {
  public:
    int Rank() const { return std::max(1, _rank); }
    int WaveMin() const { return std::max(1, _waveMin); }
    int WaveMax() const { return std::max(1, std::max(_waveMin, _waveMax)); }
    std::string RangeLabel() const;

  private:
    int _rank = 1;
    int _waveMin = 1;
    int _waveMax = 1;
    BOOST_DESCRIBE_CLASS(EndlessRankKnotData, (), (), (), (_rank, _waveMin, _waveMax))
};

class EndlessDayBandData {
  public:
    const std::vector<EndlessRankKnotData>& Knots() const { return _knots; }
    // The smallest and the largest rank, the first of equals; null without knots.
    const EndlessRankKnotData* GetLeaderKnot() const;
    const EndlessRankKnotData* GetBottomKnot() const;
    int LeaderWaveMax() const;
    int BottomWaveMin() const;
    std::string RangeLabel() const;

  private:
    std::vector<EndlessRankKnotData> _knots;
    BOOST_DESCRIBE_CLASS(EndlessDayBandData, (), (), (), (_knots))
};

// From the player's wave `MinWave` on, the player's rank is drawn once a cycle between the two ranks.
class EndlessRankGuaranteeData {
  public:
    int MinWave() const { return std::max(1, _minWave); }
    int BestRank() const { return std::max(1, _bestRank); }
    int WorstRank() const { return std::max(1, std::max(_bestRank, _worstRank)); }
    std::string RangeLabel() const;

  private:
    int _minWave = 30;
    int _bestRank = 10;
    int _worstRank = 20;
    BOOST_DESCRIBE_CLASS(EndlessRankGuaranteeData, (), (), (), (_minWave, _bestRank, _worstRank))
};

class EndlessBotSettings {
  public:
    int BotCount() const { return std::max(0, _botCount); }
    const std::vector<EndlessDayBandData>& DayBands() const { return _dayBands; }
    int DailyRankDropMin() const { return _dailyRankDropMin; }
    int DailyRankDropMax() const { return std::max(_dailyRankDropMin, _dailyRankDropMax); }
    int ChaserCountMin() const { return _chaserCountMin; }
    int ChaserCountMax() const { return std::max(_chaserCountMin, _chaserCountMax); }
    int ChaseGapMax() const { return std::max(1, _chaseGapMax); }
    int PassMarginMax() const { return std::max(1, _passMarginMax); }
    int LeaderGapMin() const { return _leaderGapMin; }
    int LeaderGapMax() const { return std::max(_leaderGapMin, _leaderGapMax); }
    bool IsWinningWave(int wave) const { return wave > _winAboveWave; }
    int MaxDailyWaveGain() const { return std::max(1, _maxDailyWaveGain); }

    // The band of the day, the index clamped to the bands; an empty band when there are none.
    const EndlessDayBandData& GetDayBand(int dayIndex) const;
    // The guarantee with the greatest MinWave at most the wave, the first of equals; null when none.
    const EndlessRankGuaranteeData* TryGetGuarantee(int wave) const;

  private:
    int _botCount = 49;
    std::vector<EndlessDayBandData> _dayBands;
    std::vector<EndlessRankGuaranteeData> _rankGuarantees;
    int _dailyRankDropMin = 1;
    int _dailyRankDropMax = 3;
    int _chaserCountMin = 2;
    int _chaserCountMax = 4;
    int _chaseGapMax = 10;
    int _passMarginMax = 6;
    int _leaderGapMin = 6;
    int _leaderGapMax = 15;
    int _winAboveWave = 250;
    int _maxDailyWaveGain = 100;
    BOOST_DESCRIBE_CLASS(EndlessBotSettings, (), (), (),
                         (_botCount, _dayBands, _rankGuarantees, _dailyRankDropMin, _dailyRankDropMax,
                          _chaserCountMin, _chaserCountMax, _chaseGapMax, _passMarginMax, _leaderGapMin,
                          _leaderGapMax, _winAboveWave, _maxDailyWaveGain))
};

std::string RangeLabel(const EndlessPlacementRewardData& band);
inline bool ContainsRank(const EndlessPlacementRewardData& band, int rank) {
    return band.fromRank <= rank && rank <= band.toRank;
}

class EndlessModeConfig {
  public:
    const Ref<StageData>& EndlessStageData() const { return _endlessStageData; }
    int LoopWaveCount() const { return _loopWaveCount; }
    const std::vector<EndlessStatGrowthTierData>& StatGrowthTiers() const { return _statGrowthTiers; }
    int DurationDays() const { return _durationDays; }
    int DailyTickets() const { return _dailyTickets; }
    const Ref<InventoryItemData>& TicketItemData() const { return _ticketItemData; }
    const EndlessRunRewardSettings& RunRewardSettings() const { return _runRewardSettings; }
    const std::vector<EndlessMilestoneData>& MilestoneChests() const { return _milestoneChests; }
    const std::vector<EndlessPlacementRewardData>& PlacementRewards() const { return _placementRewards; }
    const EndlessBotSettings& BotSettings() const { return _botSettings; }
    int GuaranteedCoinsUpgradeAfterWave() const { return _guaranteedCoinsUpgradeAfterWave; }

    // The largest last rank of the placement bands; 0 without bands.
    int MaxRewardedRank() const;
    // The rewards of the first band that holds the rank; none when no band does.
    Rewards GetPlacementRewards(int rank) const;

  private:
    std::string _guid;
    Ref<StageData> _endlessStageData;
    int _loopWaveCount = 20;
    std::vector<EndlessStatGrowthTierData> _statGrowthTiers;
    int _durationDays = 7;
    int _dailyTickets = 2;
    Ref<InventoryItemData> _ticketItemData;
    EndlessRunRewardSettings _runRewardSettings;
    std::vector<EndlessMilestoneData> _milestoneChests;
    std::vector<EndlessPlacementRewardData> _placementRewards;
    EndlessBotSettings _botSettings;
    int _guaranteedCoinsUpgradeAfterWave = 50;
    BOOST_DESCRIBE_CLASS(EndlessModeConfig, (), (), (),
                         (_guid, _endlessStageData, _loopWaveCount, _statGrowthTiers, _durationDays,
                          _dailyTickets, _ticketItemData, _runRewardSettings, _milestoneChests,
                          _placementRewards, _botSettings, _guaranteedCoinsUpgradeAfterWave))
};

// endless/ (EndlessModeConfig).
void RegisterEndlessKinds(KindRegistry& kinds);

}  // namespace quorvane
