#pragma once
// How the enemies of looped stages grow stronger on every pass. The waves of a stage are cut into bands of
// consecutive indices; each band adds its delta per loop iteration, and a wave past the last band grows
// as the last band does.

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class WaveBandDelta {
  public:
    WaveBandDelta() = default;
    WaveBandDelta(int waveCount, float delta) : _waveCount(waveCount), _delta(delta) {}

    int WaveCount() const { return _waveCount; }
    float Delta() const { return _delta; }

  private:
    int _waveCount = 5;
    float _delta = 0.0f;
    BOOST_DESCRIBE_CLASS(WaveBandDelta, (), (), (), (_waveCount, _delta))
};

class LoopedStageMultiplierProgression {
  public:
    LoopedStageMultiplierProgression() = default;
    explicit LoopedStageMultiplierProgression(std::vector<WaveBandDelta> bands) : _bands(std::move(bands)) {}

    const std::vector<WaveBandDelta>& Bands() const { return _bands; }
    // -1 without bands.
    int ResolveBandIndex(int waveIndex) const;
    // 0 without bands.
    float GetDelta(int waveIndex) const;

  private:
    std::vector<WaveBandDelta> _bands;
    BOOST_DESCRIBE_CLASS(LoopedStageMultiplierProgression, (), (), (), (_bands))
};

}  // namespace quorvane
