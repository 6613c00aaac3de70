/*
 * Routes each static draw to the current service and there to one of three sources: the channel's
 * own seeded stream, the default stream once SetSeed has run, or the engine's generator. Services
 * form a chain: making one puts it in front, and ending it brings back the one before.
 */
#include "core/random/random_service.h"

#include "engine/platform/uniform_random.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

RandomService* current = nullptr;

}  // namespace

RandomService::RandomService(UniformRandom* engine) : _engine(engine), _previous(current) {
    current = this;
}

// The previous service is held by plain pointer, so nested services have to end in the reverse
// order of their making.
RandomService::~RandomService() {
    if (current == this)
        current = _previous;
}

RandomService& RandomService::Current() {
    if (current == nullptr) {
        std::fputs("RandomService: a number was asked for before the application made its random service\n",
                   stderr);
        std::abort();
    }
    return *current;
}

UniformRandom& RandomService::Engine() const {
    return _engine != nullptr ? *_engine : UniformRandom::Current();
}

void RandomService::Initialize() {
    // The mask keeps the low 31 bits, so the seed is never negative.
    _random = SeededRandom(static_cast<std::int32_t>(Engine().NextBits() & 0x7fffffffu));
    _channels.clear();
}

void RandomService::SetSeed(std::int32_t seed) {
    RandomService& self = Current();
    self._isCustomSeed = true;
    self._random = SeededRandom(seed);
    // The engine's generator is seeded as well, for draws that go to it directly. Passing through
    // 32 unsigned bits avoids sign extension: -1 becomes 4294967295.
    self.Engine().Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
}

void RandomService::SetChannelSeed(std::string_view channel, std::int32_t seed) {
    RandomService& self = Current();
    // Seeding a channel again replaces its stream, so the sequence starts over.
    self._channels.insert_or_assign(std::string(channel), SeededRandom(seed));
}

bool RandomService::HasChannelSeed(std::string_view channel) {
    return Current()._channels.contains(channel);
}

void RandomService::SetBattleSeed(std::int32_t seed) {
    SetSeed(seed);
    // All these channels get the same seed and so start with the same sequence, but each advances
    // only by its own draws.
    for (std::string_view channel : RandomChannels::BattleSeeded)
        SetChannelSeed(channel, seed);
}

bool RandomService::IsCustomSeed() {
    return Current()._isCustomSeed;
}

SeededRandom* RandomService::Seeded(std::string_view channel) {
    if (!channel.empty())
        if (auto found = _channels.find(channel); found != _channels.end())
            return &found->second;
    return _isCustomSeed ? &_random : nullptr;
}

std::int32_t RandomService::GetInt(std::int32_t min, std::int32_t max, std::string_view channel) {
    RandomService& self = Current();
    if (SeededRandom* seeded = self.Seeded(channel))
        return seeded->Next(min, max);
    return self.Engine().Range(min, max);
}

float RandomService::GetFloat(float min, float max, std::string_view channel) {
    RandomService& self = Current();
    if (SeededRandom* seeded = self.Seeded(channel)) {
        // Computed in double, then narrowed. For 0 to 1 the largest sample, about 0.9999999995,
        // becomes 1.0f, and nextafter steps it down to about 0.99999994. Equal bounds skip the
        // step and give min.
        const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * seeded->Sample());
        // Narrowing a draw just below the top can round up onto it, which a half-open range never gives.
        return value >= max && max > min ? std::nextafter(max, min) : value;
    }
    return self.Engine().Range(min, max);
}

}  // namespace quorvane
