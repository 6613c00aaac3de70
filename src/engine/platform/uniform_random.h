#pragma once
// The engine's own uniform random numbers: cosmetic picks, a few rolls of the rules and the generator
// behind everything nobody has seeded. One seed gives one sequence on every machine, because the numbers
// are made here (PCG32) rather than by the standard library's distributions.
//
// Each application owns one and makes it Current() while it lives, so that code with no way to be
// handed one still draws from the application's stream, and a second application starts fresh.

#include <cstdint>

namespace quorvane {

class UniformRandom {
  public:
    // Seeded from the clock.
    UniformRandom();
    explicit UniformRandom(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextBits();
    // min <= value < max; min when the range is empty.
    int Range(int min, int max);
    // min <= value <= max: both ends can come up.
    float Range(float min, float max);
    // 0 <= value <= 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    // The stream of the application that lives now.
    static UniformRandom& Current();
    static void SetCurrent(UniformRandom* random);
    // The application's stream for idle animations alone (glances, flutters, shakes, particle rings), so
    // that an animation added to content never moves the rolls of the rules that share Current(). Setting
    // it answers the one it replaces.
    static UniformRandom& Cosmetic();
    static UniformRandom* SetCosmetic(UniformRandom* random);

  private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 1;
};

}  // namespace quorvane
