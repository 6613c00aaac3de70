/*
 * Picks a wave's drop model by index and rolls its token amount.
 */
#include "defs/stages/stake_token_settings.h"

#include "core/random/random_service.h"

namespace quorvane {

std::int32_t WaveStakeTokenDropModel::GetRandomTokenAmount() const {
    // GetInt leaves out its upper bound, hence the + 1: a range of 1 to 3 can roll 3.
    return RandomService::GetInt(_minTokenAmount, _maxTokenAmount + 1, RandomChannels::Rewards);
}

const WaveStakeTokenDropModel* StakeTokenSettings::GetWaveDropModel(int waveIndex) const {
    if (waveIndex < 0 || static_cast<std::size_t>(waveIndex) >= _waveDropModels.size())
        return nullptr;
    return &_waveDropModels[static_cast<std::size_t>(waveIndex)];
}

}  // namespace quorvane
