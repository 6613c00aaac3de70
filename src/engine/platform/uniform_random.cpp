#include "engine/platform/uniform_random.h"

#include <chrono>

namespace quorvane {
namespace {

UniformRandom* current = nullptr;
UniformRandom* cosmetic = nullptr;

}  // namespace

UniformRandom::UniformRandom() {
    Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void UniformRandom::Seed(std::uint64_t seed) {
    // The reference seeding of PCG32, with the stream fixed, so nearby seeds still start far apart.
    _state = 0;
    _increment = (0xda3e39cb94b95bdbull << 1u) | 1u;
    NextBits();
    _state += seed;
    NextBits();
}

std::uint32_t UniformRandom::NextBits() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ull + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

int UniformRandom::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely when the span does not divide 2^32.
    const std::uint32_t limit = -span % span;
    std::uint32_t bits = NextBits();
    while (bits < limit)
        bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + bits % span);
}

float UniformRandom::Value() {
    return static_cast<float>(static_cast<double>(NextBits()) / 4294967295.0);
}

float UniformRandom::Range(float min, float max) {
    const double u = static_cast<double>(NextBits()) / 4294967295.0;
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
}

UniformRandom& UniformRandom::Current() {
    // Code that runs with no application (a tool, a test) still gets a working stream.
    static UniformRandom fallback(0);
    return current ? *current : fallback;
}

void UniformRandom::SetCurrent(UniformRandom* random) {
    current = random;
}

UniformRandom& UniformRandom::Cosmetic() {
    // Apart from Current()'s fallback too, so that a tool or a test that animates its objects rolls as
    // one that does not.
    static UniformRandom fallback(1);
    return cosmetic ? *cosmetic : fallback;
}

UniformRandom* UniformRandom::SetCosmetic(UniformRandom* random) {
    UniformRandom* previous = cosmetic;
    cosmetic = random;
    return previous;
}

}  // namespace quorvane
