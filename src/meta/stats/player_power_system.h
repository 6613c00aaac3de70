#pragma once
// Player power: one whole number that sums up the army for the menu's power text and its change
// indicator. It follows the stat sheet, recomputed after each of its recalculations: the total unit
// damage and health multipliers, the unlocked cards' own multipliers and the castle's health above its
// default.

#include "engine/base/event.h"

namespace quorvane {

class IStatCollectibles;
class PlayerStatConfig;
class PlayerStaticStatsRepository;
class StaticStatSystem;
class UnitStaticStatsRepository;

class PlayerPowerSystem {
  public:
    PlayerPowerSystem(StaticStatSystem& staticStatSystem, const PlayerStaticStatsRepository& playerStats,
                      const UnitStaticStatsRepository& unitStats, const PlayerStatConfig& playerStatConfig,
                      IStatCollectibles& collectibles)
        : _staticStatSystem(staticStatSystem),
          _playerStats(playerStats),
          _unitStats(unitStats),
          _playerStatConfig(playerStatConfig),
          _collectibles(collectibles) {}
    PlayerPowerSystem(const PlayerPowerSystem&) = delete;
    PlayerPowerSystem& operator=(const PlayerPowerSystem&) = delete;

    // Follows the sheet from now on; the first figure raises no event.
    void Initialize();
    void Recalculate();

    int CurrentPower() const { return _currentPower; }
    int CalculatePower() const;
    float CalculateUnitStatsMultiplier() const;
    float CalculateUnitCardMultiplier() const;
    float CalculatePlayerStatsBonus() const;

    Event<int, int> OnPowerChanged;  // old power, new power

  private:
    StaticStatSystem& _staticStatSystem;
    const PlayerStaticStatsRepository& _playerStats;
    const UnitStaticStatsRepository& _unitStats;
    const PlayerStatConfig& _playerStatConfig;
    IStatCollectibles& _collectibles;
    int _currentPower = 0;
    Connection _refreshed;
};

}  // namespace quorvane
