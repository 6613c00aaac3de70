#pragma once
// How a stage's in-run level grows: one coefficient per wave, the share of a level that the wave is worth
// (0.5 is half a level). Whole levels are counted on the running sum, so a wave adds a level where the
// sum crosses the next whole number.

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class WaveLevelProgressionData {
  public:
    WaveLevelProgressionData() = default;
    explicit WaveLevelProgressionData(std::vector<float> coefficients)
        : _waveLevelCoefficients(std::move(coefficients)) {}

    int WavesCount() const { return static_cast<int>(_waveLevelCoefficients.size()); }
    // 0 outside the list.
    float GetCoefficient(int waveIndex) const;
    float GetTotalCoefficientsSum() const;
    int GetTotalLevels() const;
    // The whole levels each wave adds; they sum to GetTotalLevels().
    std::vector<int> GetLevelUpsPerWave() const;

  private:
    std::vector<float> _waveLevelCoefficients;
    BOOST_DESCRIBE_CLASS(WaveLevelProgressionData, (), (), (), (_waveLevelCoefficients))
};

}  // namespace quorvane
