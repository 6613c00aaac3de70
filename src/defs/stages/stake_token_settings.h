#pragma once
// How a stage hands out coins carried by its enemies, wave by wave: the chance that a wave has carriers,
// how many it then has, and the run-wide totals that must have been handed out by the end of a wave and
// may never be exceeded. A wave past the list hands out nothing.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

class WaveStakeTokenDropModel {
  public:
    WaveStakeTokenDropModel() = default;
    WaveStakeTokenDropModel(float dropChance, std::int32_t minTokenAmount, std::int32_t maxTokenAmount,
                            std::int32_t minimumTotalTokens, std::int32_t maximumTotalTokens)
        : _dropChance(dropChance),
          _minTokenAmount(minTokenAmount),
          _maxTokenAmount(maxTokenAmount),
          _minimumTotalTokens(minimumTotalTokens),
          _maximumTotalTokens(maximumTotalTokens) {}

    // 0..1: the chance that the wave has carriers at all.
    float DropChance() const { return _dropChance; }
    std::int32_t MinTokenAmount() const { return _minTokenAmount; }
    std::int32_t MaxTokenAmount() const { return _maxTokenAmount; }
    std::int32_t MinimumTotalTokens() const { return _minimumTotalTokens; }
    std::int32_t MaximumTotalTokens() const { return _maximumTotalTokens; }

    // Both ends included, on the rewards channel.
    std::int32_t GetRandomTokenAmount() const;

  private:
    float _dropChance = 0;
    std::int32_t _minTokenAmount = 0;
    std::int32_t _maxTokenAmount = 0;
    std::int32_t _minimumTotalTokens = 0;
    std::int32_t _maximumTotalTokens = 0;
    BOOST_DESCRIBE_CLASS(WaveStakeTokenDropModel, (), (), (),
                         (_dropChance, _minTokenAmount, _maxTokenAmount, _minimumTotalTokens,
                          _maximumTotalTokens))
};

class StakeTokenSettings {
  public:
    StakeTokenSettings() = default;
    explicit StakeTokenSettings(std::vector<WaveStakeTokenDropModel> models)
        : _waveDropModels(std::move(models)) {}

    const std::vector<WaveStakeTokenDropModel>& WaveDropModels() const { return _waveDropModels; }
    // Null outside the list.
    const WaveStakeTokenDropModel* GetWaveDropModel(int waveIndex) const;

  private:
    std::vector<WaveStakeTokenDropModel> _waveDropModels;
    BOOST_DESCRIBE_CLASS(StakeTokenSettings, (), (), (), (_waveDropModels))
};

}  // namespace quorvane
