/*
 * Answers questions about the endless mode's authored values: which cap, band, knot or guarantee
 * applies to a given item, day, rank or wave. The lookups are linear scans that do not need the
 * authored lists to be sorted. They fall back to a neutral value when a list is empty or nothing
 * matches. The label methods turn the same values into short readable text.
 */
#include "meta/endless/endless_mode_config.h"

#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

namespace quorvane {

// The percent is read from the stored field because GrowthPerWave() gives a fraction: a stored 5
// is shown as 5 but returned there as 0.05.
std::string EndlessStatGrowthTierData::RangeLabel() const {
    return fmt::format("Wave {}+: +{} then +{}% per wave", FromWave(), AddPerWave(), _growthPercentPerWave);
}

// Items are compared by pointer, and both item and rarity must match; the first matching cap wins.
int EndlessRunRewardSettings::GetMaxAmount(const InventoryItemData* item, RarityType equipmentRarity) const {
    for (const RewardData& cap : _maxRewards)
        if (cap.InventoryItemData() == item && cap.EquipmentRarity() == equipmentRarity)
            return cap.Amount();
    return 0;
}

std::string EndlessRankKnotData::RangeLabel() const {
    return fmt::format("Rank {}: wave {} - {}", Rank(), WaveMin(), WaveMax());
}

// The strict comparison keeps the earlier of two equal ranks. Ranks 10, 1, 50 give the knot of
// rank 1.
const EndlessRankKnotData* EndlessDayBandData::GetLeaderKnot() const {
    const EndlessRankKnotData* leader = nullptr;
    for (const EndlessRankKnotData& knot : _knots)
        if (leader == nullptr || knot.Rank() < leader->Rank())
            leader = &knot;
    return leader;
}

const EndlessRankKnotData* EndlessDayBandData::GetBottomKnot() const {
    const EndlessRankKnotData* bottom = nullptr;
    for (const EndlessRankKnotData& knot : _knots)
        if (bottom == nullptr || knot.Rank() > bottom->Rank())
            bottom = &knot;
    return bottom;
}

int EndlessDayBandData::LeaderWaveMax() const {
    const EndlessRankKnotData* leader = GetLeaderKnot();
    return leader != nullptr ? leader->WaveMax() : 1;
}

int EndlessDayBandData::BottomWaveMin() const {
    const EndlessRankKnotData* bottom = GetBottomKnot();
    return bottom != nullptr ? bottom->WaveMin() : 1;
}

std::string EndlessDayBandData::RangeLabel() const {
    const EndlessRankKnotData* leader = GetLeaderKnot();
    const EndlessRankKnotData* bottom = GetBottomKnot();
    // Both knots come from the same list, so this one check also covers the bottom knot.
    if (leader == nullptr)
        return "No knots";
    return fmt::format("Leader {} - {} | Bottom {} - {}", leader->WaveMin(), leader->WaveMax(),
                       bottom->WaveMin(), bottom->WaveMax());
}

std::string EndlessRankGuaranteeData::RangeLabel() const {
    return fmt::format("Wave {}+: rank {} - {}", MinWave(), BestRank(), WorstRank());
}

// The empty band is static so that the returned reference outlives the call. With 3 bands, day 5
// reads index 2 and day -1 reads index 0.
const EndlessDayBandData& EndlessBotSettings::GetDayBand(int dayIndex) const {
    static const EndlessDayBandData kNoBand;
    if (_dayBands.empty())
        return kNoBand;
    return _dayBands[static_cast<std::size_t>(
        std::clamp(dayIndex, 0, static_cast<int>(_dayBands.size()) - 1))];
}

// With guarantees from waves 30, 60 and 100, wave 75 finds the one from 60 and wave 20 finds none.
const EndlessRankGuaranteeData* EndlessBotSettings::TryGetGuarantee(int wave) const {
    const EndlessRankGuaranteeData* found = nullptr;
    for (const EndlessRankGuaranteeData& guarantee : _rankGuarantees)
        if (guarantee.MinWave() <= wave && (found == nullptr || guarantee.MinWave() > found->MinWave()))
            found = &guarantee;
    return found;
}

std::string RangeLabel(const EndlessPlacementRewardData& band) {
    if (band.fromRank == band.toRank)
        return fmt::format("Rank {}", band.fromRank);
    return fmt::format("Rank {} - {}", band.fromRank, band.toRank);
}

int EndlessModeConfig::MaxRewardedRank() const {
    int rank = 0;
    for (const EndlessPlacementRewardData& band : _placementRewards)
        rank = std::max(rank, band.toRank);
    return rank;
}

// Where bands overlap, the earlier one wins: with 1 - 10 before 5 - 20, rank 7 is paid from 1 -
// 10.
Rewards EndlessModeConfig::GetPlacementRewards(int rank) const {
    for (const EndlessPlacementRewardData& band : _placementRewards)
        if (ContainsRank(band, rank))
            return ToRewards(band.rewards);
    return {};
}

void RegisterEndlessKinds(KindRegistry& kinds) {
    kinds.Register<EndlessModeConfig>();
    kinds.AddFolder<EndlessModeConfig>("endless");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::EndlessModeConfig);
