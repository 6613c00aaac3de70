#pragma once
// The player units' health over a wave: their total at the wave's start, the damage they have taken
// since, and the share of the starting total they hold now, for the wave and stage reports.

#include "engine/base/event.h"

#include <cstdint>
#include <unordered_map>

namespace quorvane {

class BaseUnit;
class IRoundEventProvider;
class UnitRepository;

class PlayerUnitsHealthTracker {
  public:
    PlayerUnitsHealthTracker(UnitRepository& playerUnits, IRoundEventProvider& waves);

    float GetTotalHealth() const;
    // 0 before the first wave; no upper cap, since units that join later count too.
    std::int32_t GetCurrentHealthPercent() const;
    float GetInitialTotalHealth() const { return _initialTotalHealth; }
    float GetTotalDamageTaken() const { return _totalDamageTaken; }

  private:
    void OnWaveStarted();
    void Follow(BaseUnit& unit);

    UnitRepository& _playerUnitRepository;
    // Looked up by unit only, never walked.
    std::unordered_map<const BaseUnit*, Connection> _damageHandlers;
    float _initialTotalHealth = 0;
    float _totalDamageTaken = 0;
    Connections _connections;
};

}  // namespace quorvane
