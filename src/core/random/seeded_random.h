#pragma once
// A subtractive generator whose sequence depends on the seed alone, on every device and in every run, so
// that generated content (leaderboard bots, their names, rating noise) is recomputed instead of saved.
// It is also the generator behind every seeded stream of the random service.

#include <array>
#include <cstdint>

namespace quorvane {

class SeededRandom {
  public:
    explicit SeededRandom(std::int32_t seed);

    // 0 <= value < 1.
    double Sample();
    // min <= value < max; min when max <= min.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    // 0 <= value < max.
    std::int32_t Next(std::int32_t max) { return Next(0, max); }

  private:
    std::int32_t Step();

    std::array<std::int32_t, 56> _slots{};  // slot 0 is unused, so the indices read as the method's
    int _a = 0;
    int _b = 21;
};

}  // namespace quorvane
