/*
 * Maps an endless wave index onto a finite set of authored waves. OnInitialized fixes the loop and
 * must run before ResolveSpawnPatternIndex can wrap later waves into it. GetStatsMultiplierData
 * keeps no running state: each call grows the multipliers afresh from the last authored wave, so
 * waves may be asked for in any order.
 */
#include "battle/endless/endless_wave_mode_provider.h"

#include "defs/stages/stage_data.h"
#include "meta/endless/endless_mode_config.h"

#include <algorithm>

namespace quorvane {
namespace {

// The tier with the greatest first wave not above the wave, the first in list order among equals.
const EndlessStatGrowthTierData* TierFor(const std::vector<EndlessStatGrowthTierData>& tiers, int wave) {
    const EndlessStatGrowthTierData* found = nullptr;
    for (const EndlessStatGrowthTierData& tier : tiers)
        if (tier.FromWave() <= wave && (found == nullptr || tier.FromWave() > found->FromWave()))
            found = &tier;
    return found;
}

float Grow(float value, const EndlessStatGrowthTierData& tier) {
    // The flat part is added before the growth is applied: 2 with 0.5 added and a growth of 0.1
    // gives 2.75.
    const float grown = (value + tier.AddPerWave()) * (1.0f + tier.GrowthPerWave());
    return std::min(grown, EndlessWaveModeProvider::MAX_MULTIPLIER);
}

}  // namespace

void EndlessWaveModeProvider::OnInitialized() {
    const int configured = _config.LoopWaveCount();
    // With 20 authored waves, a configured 5 starts the loop at index 15, 50 is cut to 20 and
    // starts it at 0, and 0 repeats the last wave alone.
    _loopWaveCount = configured <= 0 ? 1 : std::min(configured, WavesAmount());
    _loopStartWaveIndex = WavesAmount() - _loopWaveCount;
}

int EndlessWaveModeProvider::ResolveSpawnPatternIndex(int waveIndex) const {
    if (waveIndex < 0)
        return 0;
    if (waveIndex < WavesAmount())
        return waveIndex;
    // With 20 authored waves and a loop of 5, index 20 gives 15, 24 gives 19 and 25 gives 15
    // again.
    return _loopStartWaveIndex + (waveIndex - WavesAmount()) % _loopWaveCount;
}

StatsMultiplierData EndlessWaveModeProvider::GetStatsMultiplierData(int waveIndex) const {
    const StageData* stage = _config.EndlessStageData().Get();
    if (stage == nullptr)
        return {};
    const float castleDamage = stage->GetStatCastleDamageMultiplier();
    if (waveIndex < WavesAmount()) {
        const int wave = std::max(0, waveIndex);
        return {stage->GetStatHealthMultiplier(wave), stage->GetStatDamageMultiplier(wave), castleDamage};
    }
    float health = stage->GetStatHealthMultiplier(WavesAmount() - 1);
    float damage = stage->GetStatDamageMultiplier(WavesAmount() - 1);
    const std::vector<EndlessStatGrowthTierData>& tiers = _config.StatGrowthTiers();
    // Wave numbers from 1: the first wave past the authored ones is WavesAmount + 1.
    const long long lastWave = static_cast<long long>(waveIndex) + 1;
    // Each step builds on the one before: with 20 authored waves, index 21 grows twice, for waves
    // 21 and 22. A wave that no tier covers changes nothing.
    for (long long wave = WavesAmount() + 1; wave <= lastWave; ++wave) {
        // Keeps a very distant wave cheap, as the rest of the loop is skipped once both values are
        // at the cap.
        if (health >= MAX_MULTIPLIER && damage >= MAX_MULTIPLIER)
            break;
        if (const EndlessStatGrowthTierData* tier = TierFor(tiers, static_cast<int>(wave))) {
            health = Grow(health, *tier);
            damage = Grow(damage, *tier);
        }
    }
    return {health, damage, castleDamage};
}

}  // namespace quorvane
