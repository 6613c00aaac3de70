#pragma once
// One hero's power, from the hero's own data rather than the sheet: the economy simulator ranks heroes
// and values upgrades by it. Its scale is a tenth of the player's power, and castle bonuses count as the
// health points they are worth.

namespace quorvane {

class PlayerStatConfig;
struct HeroStats;

class HeroMetaPowerCalculator {
  public:
    HeroMetaPowerCalculator() = delete;

    static int Calculate(const HeroStats& hero, const PlayerStatConfig& playerStatConfig);
};

}  // namespace quorvane
