#pragma once
// Random integers and floats for the rules, from one default stream or from named channels that can each
// be seeded, so that a run can be replayed. A channel is only a name until it is seeded; until then its
// draws come from the default stream, which itself draws from the engine's generator until a seed is set.
//
// Channels in use: "upgrade", "combat", "rps", "building", "rewards", "boss_chest", "mystery_shop" and
// "daily_deals" (never seeded). Calls are static; the state belongs to the object the application makes,
// as with the time service.

#include "core/random/seeded_random.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class UniformRandom;

class RandomService {
  public:
    // Draws from `engine` until a seed is set; by default from the engine's current stream.
    explicit RandomService(UniformRandom* engine = nullptr);
    ~RandomService();
    RandomService(const RandomService&) = delete;
    RandomService& operator=(const RandomService&) = delete;

    // A fresh default stream, seeded from the engine's generator (which --seed fixes), and no channels.
    void Initialize();

    static void SetSeed(std::int32_t seed);
    static void SetChannelSeed(std::string_view channel, std::int32_t seed);
    // min <= value < max; min when max <= min.
    static std::int32_t GetInt(std::int32_t min, std::int32_t max, std::string_view channel = {});
    // From a seeded stream min <= value < max; from the engine's, both ends can come up.
    static float GetFloat(float min, float max, std::string_view channel = {});

    static bool IsCustomSeed();
    static RandomService& Current();

  private:
    SeededRandom* Seeded(std::string_view channel);
    UniformRandom& Engine() const;

    UniformRandom* _engine;
    SeededRandom _random{0};
    bool _isCustomSeed = false;
    std::map<std::string, SeededRandom, std::less<>> _channels;
    RandomService* _previous = nullptr;
};

}  // namespace quorvane
