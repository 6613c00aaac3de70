#pragma once
// Hands out the run's coins by the stage's stake-token settings. At a wave's start it marks random
// ordinary enemies as carriers of one coin each, and may mark enemies that join later while the wave has
// fewer carriers than it wants; a killed carrier drops its coin, one that leaves alive loses it. At the
// wave's end one coin makes up whatever the run still owes against the wave's minimum total. The run-wide
// maximum is never exceeded, and the last wave has no carriers.
//
// Draws come from the rewards channel. The count starts at 0 with the battle and is not saved, so a
// resumed run counts again from 0.

#include "engine/base/event.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace quorvane {

class BaseUnit;
class GameplayCoinObjectManager;
class StageSystem;
class StakeTokenSettings;
class UnitRepository;
class UnitRepositoryFactory;
class WaveStakeTokenDropModel;
class WaveSystem;

class StakeTokenDropSystem {
  public:
    // isRevivedWave: whether the wave now ending ended through a revive; none: never.
    StakeTokenDropSystem(UnitRepositoryFactory& repositories, GameplayCoinObjectManager& coinObjectManager,
                         WaveSystem& waveSystem, StageSystem& stageSystem,
                         std::function<bool()> isRevivedWave = {});

    void Initialize();
    void Dispose();

    std::int32_t TotalTokensDropped() const { return _totalTokensDropped; }
    int WaveTokenTarget() const { return _waveTokenTarget; }
    bool ShouldDropThisWave() const { return _shouldDropThisWave; }

  private:
    static bool CanCarryToken(const BaseUnit& unit);
    void OnWaveStarted();
    void OnWaveStateChanged();
    void OnUnitAdded(BaseUnit& unit);
    void OnUnitRemoved(BaseUnit& unit);
    void ResolveCarrier(BaseUnit& unit);
    void MarkCarriers();

    UnitRepository& _enemyRepository;
    GameplayCoinObjectManager& _coinObjectManager;
    WaveSystem& _waveSystem;
    StageSystem& _stageSystem;
    std::function<bool()> _isRevivedWave;
    const StakeTokenSettings* _settings = nullptr;
    const WaveStakeTokenDropModel* _currentWaveDropModel = nullptr;
    std::int32_t _totalTokensDropped = 0;
    int _waveTokenTarget = 0;
    bool _shouldDropThisWave = false;
    glm::vec3 _lastEnemyPosition{0.0f};
    Connections _connections;
};

}  // namespace quorvane
