#pragma once
// The stake tokens of an arena match. At each fight's start, by the round's model of the arena's
// stake-token settings, some regular units of the opponent are marked to carry one token each; a carrier
// killed during the fight drops its token for the player, one removed alive, or after the fight, loses it.
// When the fight ends, one token makes up whatever the match still owes against the round's minimum total.
// The opponent is then given as many tokens as dropped this round, to open slots with. The match's
// maximum is never exceeded.
//
// Draws come from the rewards channel; the match total starts at 0 with the scene.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class ArenaConfig;
class ArenaWaveSystem;
class BaseUnit;
class GameplayCoinObjectManager;
class StakeTokenSettings;
class UnitRepository;
class UnitRepositoryFactory;
class WaveStakeTokenDropModel;

class ArenaStakeTokenDropSystem final : public di::IInitializable, public di::IDisposable {
  public:
    ArenaStakeTokenDropSystem(UnitRepositoryFactory& repositories,
                              GameplayCoinObjectManager& coinObjectManager, ArenaWaveSystem& arenaWaveSystem,
                              const ArenaConfig& config);
    ArenaStakeTokenDropSystem(const ArenaStakeTokenDropSystem&) = delete;
    ArenaStakeTokenDropSystem& operator=(const ArenaStakeTokenDropSystem&) = delete;

    void Initialize() override;
    void Dispose() override { _connections.Clear(); }

    void NotifyFightStarted();
    void NotifyFightEnded();

    std::int32_t LastRoundTokensDropped() const { return _lastRoundTokensDropped; }
    std::int32_t TotalTokensDropped() const { return _totalTokensDropped; }
    int RoundTokenTarget() const { return _roundTokenTarget; }

  private:
    void MarkCarriers();
    void OnUnitRemoved(BaseUnit& unit);

    UnitRepository& _enemyRepository;
    GameplayCoinObjectManager& _coinObjectManager;
    ArenaWaveSystem& _arenaWaveSystem;
    const ArenaConfig& _config;
    const StakeTokenSettings* _settings = nullptr;
    const WaveStakeTokenDropModel* _currentRoundDropModel = nullptr;
    std::int32_t _totalTokensDropped = 0;
    int _roundTokenTarget = 0;
    std::int32_t _roundTokensDropped = 0;
    std::int32_t _lastRoundTokensDropped = 0;
    bool _shouldDropThisRound = false;
    bool _isFightActive = false;
    glm::vec3 _lastEnemyPosition{0.0f};
    Connections _connections;
};

}  // namespace quorvane
