#pragma once
// The endless leaderboard, with no server behind it: the other players are bots whose waves grow from
// fixed seeds, so every device shows the same bots for the same cycle and day. A day once rolled is kept
// (EndlessModeSave) and becomes the start of the next day's roll. Each day the bots are shaped around the
// player's best wave of the cycle: a few pass, a few chase, and the player never falls far in one day.
// Every number is 32-bit integer arithmetic and every draw comes from a SeededRandom made afresh.

#include "meta/endless/endless_mode_config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class SeededRandom;

struct EndlessLeaderboardDayState {
    static constexpr std::int32_t NO_DAY = -1;
    static constexpr std::int32_t NO_PLAYER_POSITION = 0;

    // One wave per bot, best first; none means the day's natural board stands in.
    std::optional<std::vector<std::int32_t>> BotWaves;
    std::int32_t DayIndex = NO_DAY;
    // A record of the roll, saved and restored; no rule reads these.
    std::int32_t TopWave = 0;
    std::int32_t BottomWave = 0;
    std::int32_t PlayerPosition = NO_PLAYER_POSITION;
    std::int32_t AnchorWave = 0;

    bool IsRolled() const { return DayIndex >= 0; }
    bool HasPlayerPosition() const { return PlayerPosition > 0; }
    bool HasBotWaves() const { return BotWaves.has_value() && !BotWaves->empty(); }
    static EndlessLeaderboardDayState Empty() { return {std::nullopt, NO_DAY, 0, 0, 0, 0}; }
    bool operator==(const EndlessLeaderboardDayState&) const = default;
};

struct EndlessLeaderboardEntry {
    std::int32_t Position = 0;  // 1-based
    std::string Name;
    std::int32_t Wave = 0;
    bool IsPlayer = false;
    bool operator==(const EndlessLeaderboardEntry&) const = default;
};

class EndlessLeaderboardProvider {
  public:
    static constexpr const char* PLAYER_NAME = "YOU";
    static constexpr std::int32_t CYCLE_SEED_MULTIPLIER = 7919;
    static constexpr std::int32_t DAY_SEED_MULTIPLIER = 104729;
    static constexpr std::int32_t BOT_SEED_OFFSET = 31;
    static constexpr std::int32_t NATURAL_SEED_OFFSET = 211;
    static constexpr std::int32_t LEADER_GAP_SEED_OFFSET = 307;
    static constexpr std::int32_t TARGET_RANK_SEED_OFFSET = 389;
    static constexpr std::int32_t SHAPING_SEED_OFFSET = 613;
    static constexpr std::int32_t MIN_WAVE = 1;

    explicit EndlessLeaderboardProvider(const EndlessModeConfig& config) : _config(config) {}

    // The bots of a new day, grown from the previous day and shaped around the player's wave.
    EndlessLeaderboardDayState RollDayState(std::int32_t cycleIndex, std::int32_t dayIndex,
                                            const EndlessLeaderboardDayState& previousState,
                                            std::int32_t playerWave) const;
    // 1-based; a bot with the player's wave ranks below the player.
    std::int32_t GetPlayerRank(std::int32_t cycleIndex, const EndlessLeaderboardDayState& state,
                               std::int32_t playerWave) const;
    // Every bot and the player, positioned from 1.
    std::vector<EndlessLeaderboardEntry> BuildEntries(std::int32_t cycleIndex,
                                                      const EndlessLeaderboardDayState& state,
                                                      std::int32_t playerWave) const;

    // The day's waves before any growth or shaping, never rising down the board.
    std::vector<std::int32_t> NaturalWaves(std::int32_t cycleIndex, std::int32_t dayIndex) const;
    // The natural waves of every day up to this one, each day at least the day before.
    std::vector<std::int32_t> NaturalBoard(std::int32_t cycleIndex, std::int32_t dayIndex) const;
    std::vector<std::int32_t> VisibleWaves(std::int32_t cycleIndex, const EndlessLeaderboardDayState& state,
                                           std::int32_t playerWave) const;

    static std::int32_t DaySeed(std::int32_t cycleIndex, std::int32_t dayIndex);
    // The entries greater than the wave before the first at or below it.
    static std::int32_t InsertIndex(const std::vector<std::int32_t>& waves, std::int32_t wave);

  private:
    const EndlessBotSettings& Bots() const { return _config.BotSettings(); }
    void ApplyLeaderGap(std::vector<std::int32_t>& waves, std::int32_t runnerUpWave,
                        SeededRandom& random) const;
    void ShapeAroundPlayer(std::int32_t cycleIndex, std::int32_t dayIndex, std::vector<std::int32_t>& waves,
                           const std::vector<std::int32_t>& previous, std::int32_t playerWave,
                           std::int32_t naturalLeaderWave) const;

    const EndlessModeConfig& _config;
};

}  // namespace quorvane
