#pragma once
// Random integers and floats for the rules, from one default stream or from named channels that can each
// be seeded, so that a run can be replayed. A channel is only a name until it is seeded; until then its
// draws come from the default stream, which itself draws from the engine's generator until a seed is set.
//
// Callers name their channel from RandomChannels. Calls are static; the state belongs to the object the
// application makes, as with the time service.

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class UniformRandom;

// The channels in use, each named for the draws made on it. Draws with no channel (cosmetic motion, chest
// drops, talents, the fortune wheel) take the default stream.
struct RandomChannels {
    static constexpr std::string_view Upgrade = "upgrade";    // in-run upgrade offers, their shuffle
    static constexpr std::string_view Combat = "combat";      // revive rolls, random units in range
    static constexpr std::string_view Rps = "rps";            // rock-paper-scissors results and weights
    static constexpr std::string_view Building = "building";  // spawn amounts, buffs, placement picks
    static constexpr std::string_view Rewards = "rewards";    // stake-token drops in runs
    static constexpr std::string_view BossChest = "boss_chest";
    static constexpr std::string_view MysteryShop = "mystery_shop";
    static constexpr std::string_view DailyDeals = "daily_deals";

    // What a battle's seed override seeds, in this order. The daily deals are never seeded: they belong
    // to the menu, whatever battle is replayed.
    static constexpr std::array<std::string_view, 7> BattleSeeded{Upgrade, Combat,    Rps,        Building,
                                                                  Rewards, BossChest, MysteryShop};
};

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
    static bool HasChannelSeed(std::string_view channel);
    // The debug seed override at the start of a battle: the default stream, then every battle channel.
    static void SetBattleSeed(std::int32_t seed);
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
