/*
 * Answers questions about a stage's waves from its wave file and its optional multiplier settings,
 * with a neutral value when either is absent.
 */
#include "defs/stages/stage_data.h"

namespace quorvane {

int StageData::GetWavesCount() const {
    const quorvane::WaveSpawnPatternsJsonData* waves = _waveSpawnPatternsJson.Get();
    return waves ? waves->WavesCount() : 0;
}

float StageData::GetStatHealthMultiplier(int waveIndex) const {
    // There are two ways to get 1: no settings here, or a wave outside the list in
    // GetHealthMultiplier.
    return _enemyStatMultiplierSettings ? _enemyStatMultiplierSettings->GetHealthMultiplier(waveIndex) : 1.0f;
}

float StageData::GetStatDamageMultiplier(int waveIndex) const {
    return _enemyStatMultiplierSettings ? _enemyStatMultiplierSettings->GetDamageMultiplier(waveIndex) : 1.0f;
}

float StageData::GetStatCastleDamageMultiplier() const {
    return _enemyStatMultiplierSettings ? _enemyStatMultiplierSettings->CastleDamageMultiplier() : 1.0f;
}

}  // namespace quorvane
